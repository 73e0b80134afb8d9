@title Stealth: a virus that hides
@seed 1
@say A stealth virus hides what it did.|While it is in memory it answers for|DOS: DIR shows the old sizes, and a|scanner reads clean files.
@menu Settings "Trace Mode"
@say Trace Mode is off now (Settings|menu): the tools' own words are|enough. First floppy 3 goes into|drive A:, clean, and DIR lists it.
@insert 3
dir a:
@say SONG.COM has 23927 bytes, and the|floppy has 259160 bytes free.
@say 4096 is a resident stealth virus|that infects programs. It is planted|into SONG.COM on floppy 3, and|SONG.COM runs.
@menu Virus Examples
@pick 4096
@plant 3
@pick SONG.COM
a:song
@menu Info "Main Memory"
@info
@say 4096 is listed in main memory: the|virus is resident. DIR lists the|floppy again.
dir a:
@say DIR shows SONG.COM with 23927 bytes,|its size before the infection. Only|the free space gives the virus away:|250968 bytes, 8192 fewer than before.
@say The scanner ROVEVUZ checks memory|first, then the floppy.
rovevuz a:
@say It found 4096 in memory ("Main|memory infected"). On the disk it was|blind: the virus in memory showed it|clean files.
@ask Where did the scanner see the virus? | On floppy 3 | Only in memory* | Nowhere
@why Every file the scanner read passed|through the resident virus, which|handed it the clean program.
@say 4096 also infects COMMAND.COM, the|program every boot from C: starts, so|the clean boot must not come from C:.|Floppy 3 comes out, the write-|protected DOS floppy 1 goes in, and a|cold boot empties memory.
@eject
@insert 1
@menu State "Cold boot"
@menu Info "Main Memory"
@info
@say Memory is clean: the PC started from|floppy 1. Floppy 3 goes back into|drive A:, and the scanner and DIR|look at it again.
@eject
@insert 3
rovevuz a:
dir a:
@say The scanner finds three infected|programs, and DIR shows their real|sizes, 4096 bytes more each: the|virus could hide them only while it|was in memory.
@say Only SONG.COM was planted: the|resident virus infected the other two|while programs ran and tools read the|floppy.
@ask Why must a scan follow a clean boot? | The scanner needs room | The virus hides files* | DIR deletes the virus
@why A stealth virus in memory answers for|the files it infected; once memory is|clean, the files show what they are.
