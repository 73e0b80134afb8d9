@# Trace Mode off (Settings, item 1): the tools' words alone.
@key Esc
@key Right 3
@key Enter
@# Before anything happens, the checksum checker records the programs of C:\.
zirerazu c:\ /a
@# Cascade, from the Examples, planted into SONG.COM on floppy 3.
@key Esc
@key Right 2
@key Enter
@key Down 2
@key Enter
@drag 489 40 589 120
@key Down 3
@key Enter
@# Floppy 3 into drive A:, its SONG.COM run: the virus goes resident, and the
@# next command carries it to C:.
@drag 589 120 500 150
a:song
dir c:\song.com
@# The scanner finds the virus in memory and on both disks.
rovevuz a:c:
@# Floppy 3 out, and a cold boot (State, item 3) clears the memory.
@drag 510 142 420 260
@key Esc
@key Right
@key Down 2
@key Enter
@# The checksum checker names what the virus changed in C:\; the cleaner
@# recovers every infected program of C:.
zirerazu c:\ /c
rodizada c:
zirerazu c:\ /c
