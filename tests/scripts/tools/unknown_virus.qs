@# The unknown virus: Virus menu, "unknown" (item 11, one up from the first).
@# The dialogue starts on its first row each time: Resident is row 5, and one
@# up from the first row is Ok, row 15. COM infecting is ticked already.
@key Esc
@key Right 2
@key Up
@key Enter
@key Down 4
@key Enter
@key Up
@key Enter
@# Planted into SONG.COM on floppy 3 and run from drive A:.
@drag 489 40 589 120
@key Down 3
@key Enter
@drag 589 120 500 150
a:song
@key Enter 4
@# Resident, it strikes first (four boxes, COMMAND.COM infected). No scanner
@# knows it: ROVEVUZ reports nothing, and with Trace Mode on a box says each
@# place where it missed the virus.
rovevuz a:
@key Enter 7
