@# Trace Mode off: the tools' words alone.
@menu Settings "Trace Mode"
@# Stoned, from the Examples, dropped on floppy 3: its boot sector.
@menu Virus Examples
@pick Stoned
@plant 3
@key Enter
@# Floppy 3 in drive A: and a warm boot: the floppy's boot sector carries
@# the virus to the hard disk. Floppy 3 out, Enter, and the PC boots from
@# the infected hard disk.
@insert 3
@menu State "Warm boot"
@eject
@key Enter
@# The scanner finds it in memory and in the hard disk's boot sector; the
@# cleaner gives the hard disk a clean boot sector; a cold boot clears the
@# memory, and the scanner finds nothing more.
rovevuz c:\dos
rodizada c:\dos
@menu State "Cold boot"
rovevuz c:\dos
