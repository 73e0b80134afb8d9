@# Esc opens the menu bar; two steps right is the Virus menu, "All" its tenth item.
@key Esc
@key Right 2
@key Down 9
@key Enter
@# Line 15 leads to the next page, its line 1 back to the first.
@key Up
@key Enter
@key Enter
@key Esc
@# A click on the Virus title leaves the menu open; "Boot sector" is item 6.
@click 140 5
@click 150 63
@key Down
@key Enter
@# The boot virus chosen (line 2) dropped on the empty floppy 5 can only
@# take its boot sector.
@drag 489 40 589 200
@key Enter
