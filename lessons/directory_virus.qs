@title The directory virus: Dir-II
@seed 1
@say A directory virus changes no program.|It puts itself into one place of the|disk and bends the directory entries|of programs to it.
@menu Settings "Trace Mode"
@say Trace Mode is off now (Settings|menu): no box explains the virus's|steps. DIR and the tools tell what|happened.
@say First DIR lists C:, before anything|happens.
dir c:\
@say The free space of C: before|anything happens: 20598546 bytes.
@say Dir-II, the directory virus of the|Examples, is planted into SONG.COM on|floppy 3, and SONG.COM is run from|drive A:.
@menu Virus Examples
@pick Dir-II
@plant 3
@pick SONG.COM
@insert 3
a:song
@menu Info "Main Memory"
@info
@say Main memory lists Dir-II: the virus|is resident. DIR lists C: again.
dir c:\
@say The sizes stay the same, but 256|bytes of free space are gone:|20598290 now. The virus took a place|on C: for itself and bent the entries|of C:'s programs to it.
@ask What did the virus take on C:? | Bytes of each program | One place on C:* | The boot sector
@why Dir-II leaves every program as it|is: it takes one place on the disk|and changes only the directory|entries, so the sizes stay the same.
@say While the virus is in memory, DOS|finds each program through it and|gets the whole program. A copy of|SPIEL.EXE into C:\TEMP:
copy c:\spiel.exe c:\temp
@say Now a clean boot: floppy 3 out, the|write-protected DOS floppy 1 in,|Cold boot.
@eject
@insert 1
@menu State "Cold boot"
@menu Info "Main Memory"
@info
@say Memory is clean: Dir-II is not|listed. Without it the entry of|SPIEL.EXE leads to the virus alone.|A second copy, BARE.EXE:
copy c:\spiel.exe c:\temp\bare.exe
dir c:\temp
@say The first copy, SPIEL.EXE, has all|6934 bytes of the program. BARE.EXE|has 1024: the virus itself.
@ask Why is BARE.EXE only 1024 bytes? | The copy was cut short | It is the bare virus* | DOS packs copies
@why Without the virus in memory, DOS|follows the bent entry to the virus's|place and copies what is there: the|1024 bytes of the virus alone.
@say The virus is 1024 bytes long, yet C:|lost only 256 bytes of free space:|this laboratory books the virus's|place as one bad cluster of 256|bytes, which DOS leaves alone.
@say The scanner ROVEVUZ names every|program whose entry leads to the|virus; the cleaner RODIZADA then|repairs C:.
rovevuz c:
c:\antivir\rodizada c:
@say "Recover bad cluster" gives the|virus's place back to the free space,|"Recover infected Directories" bends|the entries back to their programs.
dir c:\
@say C: has its 256 bytes back: 20590588|bytes free, 256 more than before the|cleaning. The two copies in C:\TEMP|keep the 7958 bytes they took (6934|and 1024).
@ask What did RODIZADA change on C:? | Every program's code | The entries and place* | Nothing at all
@why The programs were never changed: the|cleaner bent their entries back and|freed the place the virus held.
