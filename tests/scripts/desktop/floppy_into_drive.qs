@# Floppy 3 dragged from its place onto the computer case goes into drive A:.
@drag 589 120 500 150
dir a:
@# Floppy 2 cannot go in while floppy 3 is there.
@drag 589 80 460 140
@key Enter
@# Dragged out onto the desktop, floppy 3 leaves the drive empty.
@drag 510 142 420 260
dir a:
a
@# Write-protected by a click on its corner, floppy 5 refuses a new directory.
@click 607 186
@drag 589 200 500 150
md a:\new
dir a:
