@title The directory virus: Dir-II
@seed 1
@say A directory virus changes no program.|It puts itself into one sector of the|disk and bends the directory entries|of programs to it.
@menu Settings "Trace Mode"
@say Before anything happens: the free|space of C: as DIR shows it.
dir c:\
@say Dir-II, the directory virus of the|Examples, planted into SONG.COM on|floppy 3 and run from drive A:. It|stays resident.
@menu Virus Examples
@pick Dir-II
@plant 3
@pick SONG.COM
@insert 3
a:song
@say The next DIR gives it the directory:|the sizes stay the same, but 256|bytes of free space are gone. That is|the sector the virus took.
dir c:\
@ask What did the virus take on C:? | Bytes of each program | One sector of C:* | The boot sector
@say While the virus is in memory, DOS|finds each program through it and|gets the whole program: a copy looks|like the original.
copy c:\spiel.exe c:\temp
@say Now a clean boot: floppy 3 out, the|write- protected DOS floppy 1 in,|Cold boot.
@eject
@insert 1
@menu State "Cold boot"
@menu Info "Main Memory"
@info
@say Without the virus in memory the entry|of SPIEL.EXE leads to the virus|alone. A copy now is the bare virus:|1024 bytes.
copy c:\spiel.exe c:\temp\bare.exe
dir c:\temp
@ask Why is BARE.EXE only 1024 bytes? | The copy was cut short | It is the bare virus* | DOS packs copies
@say The scanner names every program whose|entry leads to the virus. The cleaner|RODIZADA bends the entries back and|gives the sector back.
rovevuz c:
c:\antivir\rodizada c:
dir c:\
@say C: has its 256 bytes back.
