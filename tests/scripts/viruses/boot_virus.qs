@# A boot virus: Stoned, from the Examples in the Virus menu.
@menu Virus Examples
@pick Stoned
@# Dropped on floppy 3, which holds programs, a boot virus takes the boot sector.
@plant 3
@key Enter
@# Floppy 3 into drive A:, then Warm boot from the State menu: the PC reads
@# the floppy's boot sector first, and the virus moves onto the hard disk.
@insert 3
@menu State "Warm boot"
@key Enter 6
@# Floppy 3 is no system disk: out with it, and the PC boots from the hard
@# disk, whose infected boot sector brings the virus back.
@eject
@key Enter
@key Enter 4
@# Resident, it strikes before every command; floppy 2 in drive A: is next.
@insert 2
dir a:
@key Enter 3
