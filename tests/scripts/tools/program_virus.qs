@# Trace Mode off: the tools' words alone.
@menu Settings "Trace Mode"
@# Before anything happens, the checksum checker records the programs of C:\.
zirerazu c:\ /a
@# Cascade, from the Examples, planted into SONG.COM on floppy 3.
@menu Virus Examples
@pick Cascade
@plant 3
@pick SONG.COM
@# Floppy 3 into drive A:, its SONG.COM run: the virus goes resident, and the
@# next command carries it to C:.
@insert 3
a:song
dir c:\song.com
@# The scanner finds the virus in memory and on both disks.
rovevuz a:c:
@# Floppy 3 out, and a cold boot clears the memory.
@eject
@menu State "Cold boot"
@# The checksum checker names what the virus changed in C:\; the cleaner
@# recovers every infected program of C:.
zirerazu c:\ /c
rodizada c:
zirerazu c:\ /c
