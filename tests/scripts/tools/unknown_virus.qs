@# The unknown virus: the Virus menu's dialogue of features, where COM
@# infecting is ticked already; Resident ticked too, and Ok.
@menu Virus unknown
@pick Resident
@pick Ok
@# Planted into SONG.COM on floppy 3 and run from drive A:.
@plant 3
@pick SONG.COM
@insert 3
a:song
@key Enter 4
@# Resident, it strikes first (four boxes, COMMAND.COM infected). No scanner
@# knows it: ROVEVUZ reports nothing, and with Trace Mode on a box says each
@# place where it missed the virus.
rovevuz a:
@key Enter 7
