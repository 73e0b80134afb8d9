@# All the viruses of the Virus menu: more than one page.
@menu Virus All
@# Up from line 1 wraps to line 15, which leads to the next page; Enter on
@# its line 1 goes back to the first.
@key Up
@key Enter
@key Enter
@key Esc
@# A click on the Virus title leaves the menu open; a click on an item chooses it.
@click 140 5
@click 150 63
@# Boot sector viruses: the keys move down to line 2.
@key Down
@key Enter
@# The boot virus chosen (line 2) dropped on the empty floppy 5 can only
@# take its boot sector.
@plant 5
@key Enter
