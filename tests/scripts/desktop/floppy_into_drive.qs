@# Floppy 3 dragged from its place onto the computer case goes into drive A:.
@insert 3
dir a:
@# Floppy 2 cannot go in while floppy 3 is there: dragged onto the case by
@# hand, it goes back home with the desktop's box.
@drag 589 80 460 140
@key Enter
@# Dragged out onto the desktop, floppy 3 leaves the drive empty.
@eject
dir a:
a
@# Write-protected by a click on its corner, floppy 5 refuses a new directory.
@protect 5
@insert 5
md a:\new
dir a:
