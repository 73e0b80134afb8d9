@# A boot virus: Stoned, the fifth of the Examples in the Virus menu.
@key Esc
@key Right 2
@key Enter
@key Down 4
@key Enter
@# Dropped on floppy 3, which holds programs, a boot virus takes the boot sector.
@drag 489 40 589 120
@key Enter
@# Floppy 3 into drive A:, then Warm boot from the State menu: the PC reads
@# the floppy's boot sector first, and the virus moves onto the hard disk.
@drag 589 120 500 150
@key Esc
@key Right
@key Down 3
@key Enter
@key Enter 6
@# Floppy 3 is no system disk: out with it, and the PC boots from the hard
@# disk, whose infected boot sector brings the virus back.
@drag 510 142 420 260
@key Enter
@key Enter 4
@# Resident, it strikes before every command; floppy 2 in drive A: is next.
@drag 589 80 500 150
dir a:
@key Enter 3
