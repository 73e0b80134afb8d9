@# Every drag of the desktop as two clicks; the runner prints what the
@# screen says in words too (--describe).
@# A click on floppy 3 holds it; a click on the computer puts it in drive A:.
@click 589 120
@click 478 133
dir a:
@# A click on the floppy in the drive, then one on the empty desktop: it is out.
@click 510 142
@click 545 222
dir a:
a
@# Esc lets go of a held floppy: it stays at home and the drive stays empty.
@click 589 200
@key Esc
@# A click on the virus picture holds it; a click on floppy 5 plants it there.
@menu Virus Examples
@pick Stoned
@click 489 40
@click 589 200
@key Enter
@# The write-protect corner of floppy 5 (centre 589, 200) answers from 10
@# pixels right of the floppy and 3 above it (619, 181) to 11 pixels into it
@# and 12 down (599, 195).
@click 619 181
@click 599 195
@click 619 181
@# One pixel left of the corner the floppy itself answers: it is held.
@click 598 195
@key Esc
@insert 5
md a:\new
@# In the drive its corner moves with it: (540, 123) lifts the protection.
@click 540 123
md a:\new
@eject
@# The Help window's U, D and close box answer beside what is drawn: the
@# buttons 10 pixels to their left, the close box 5 to either side, all
@# 4 pixels below.
@menu Help Disks
@click 618 245
@help
@click 618 334
@help
@click 588 245
@help
