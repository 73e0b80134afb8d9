@# The boot virus of the README by keys alone: no click, no drag.
@# Settings (Right 3 from QUORIX), Trace Mode: off, so that the boots show no boxes.
@key Esc
@key Right 3
@key Enter
@# Esc opens the menu bar; Right twice is the Virus menu, Enter its Examples.
@key Esc
@key Right 2
@key Enter
@# Down to Stoned, Enter picks it.
@key Down 4
@key Enter
@# Shift+Alt+3 drops the virus on floppy 3: a boot virus takes its boot sector.
@key Shift+Alt+3
@key Enter
@# Alt+3 puts floppy 3 into drive A:; a second floppy does not fit.
@key Alt+3
@key Alt+2
@key Enter
@# The warm boot from the State menu (Esc, Right, Down 3, Enter) runs the
@# virus from the floppy, which holds no DOS.
@key Esc
@key Right
@key Down 3
@key Enter
@# Alt+0 takes floppy 3 out, and the PC boots from the infected hard disk.
@key Alt+0
@key Enter
@menu Info "Main Memory"
@info
@# A clean floppy 2 (Alt+2) takes the virus at a DIR.
@key Alt+2
dir a:
@menu Info "Disk 2"
@info
@key Alt+0
@# Without a floppy in the drive Alt+0 does nothing.
@key Alt+0
@# Ctrl+5 write-protects floppy 5, which then refuses a directory; Ctrl+5
@# again lifts the protection.
@key Ctrl+5
@key Alt+5
md a:\new
@key Ctrl+5
md a:\new
dir a:
@key Alt+0
@# Ctrl+PgUp and Ctrl+PgDn turn the Info window's pages, Ctrl+End closes it.
@menu Info "Hard disk"
@key Ctrl+PgDn
@info
@key Ctrl+End
@info
@# The help of each place: Alt+V the virus picture, Alt+D the floppies,
@# Alt+C the computer, Alt+M the mouse; PgDn turns the page, End closes it.
@key Alt+V
@help
@key Alt+D
@help
@key Alt+C
@help
@key Alt+M
@help
@key PgDn
@help
@key End
@help
