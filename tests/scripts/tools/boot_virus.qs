@# Trace Mode off (Settings, item 1): the tools' words alone.
@key Esc
@key Right 3
@key Enter
@# Stoned, the fifth of the Examples, dropped on floppy 3: its boot sector.
@key Esc
@key Right 2
@key Enter
@key Down 4
@key Enter
@drag 489 40 589 120
@key Enter
@# Floppy 3 in drive A: and a warm boot (State, item 4): the floppy's boot
@# sector carries the virus to the hard disk. Floppy 3 out, Enter, and the
@# PC boots from the infected hard disk.
@drag 589 120 500 150
@key Esc
@key Right
@key Down 3
@key Enter
@drag 510 142 420 260
@key Enter
@# The scanner finds it in memory and in the hard disk's boot sector; the
@# cleaner gives the hard disk a clean boot sector; a cold boot (State,
@# item 3) clears the memory, and the scanner finds nothing more.
rovevuz c:\dos
rodizada c:\dos
@key Esc
@key Right
@key Down 2
@key Enter
rovevuz c:\dos
