@title Stealth: a virus that hides
@seed 1
@say A stealth virus hides what it did.|While it is in memory it answers for|DOS: DIR shows the old sizes, and a|scanner reads clean files.
@say Trace Mode goes off here: the tools'|own words are enough. 4096 is a|resident stealth virus that infects|programs.
@menu Settings "Trace Mode"
@menu Virus Examples
@pick 4096
@plant 3
@pick SONG.COM
@say SONG.COM on floppy 3 is infected.|Floppy 3 goes into drive A:, and the|program runs: the virus goes|resident.
@insert 3
a:song
@say DIR shows SONG.COM with 23927 bytes,|its size before the infection. Only|the free space gives the virus away:|259160 bytes at the start.
dir a:
@say The scanner ROVEVUZ checks memory|first and finds 4096 there. On the|disk it is blind: the virus in memory|shows it the clean files.
rovevuz a:
@ask Where did the scanner see the virus? | On floppy 3 | Only in memory* | Nowhere
@say Now floppy 3 comes out, and a cold|boot from the clean hard disk empties|memory. Without the virus in memory|nothing hides the files.
@eject
@menu State "Cold boot"
@menu Info "Main Memory"
@info
@insert 3
rovevuz a:
dir a:
@say The scanner finds three infected|programs, and DIR shows their real|sizes: the virus could hide them only|while it was in memory.
@ask Why must a scan follow a clean boot? | The scanner needs room | The virus hides files* | DIR deletes the virus
