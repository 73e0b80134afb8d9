@# Info, Hard disk: the hard disk's status and its file tree, page by page.
@menu Info "Hard disk"
@info
@# The D button at the window's lower right turns to the last page.
@click 310 341
@click 310 341
@click 310 341
@info
@# A copy into C:\ : the window follows at once and stays on its page.
copy \dos\sys.com \
@info
@# Cascade planted into SONG.COM of floppy 3, and Info, Disk 3.
@menu Virus Examples
@pick Cascade
@plant 3
@pick SONG.COM
@menu Info "Disk 3"
@info
@# Floppy 3 into drive A: and SONG.COM run from it: the virus infects
@# RECHNER.COM there, and the window shows it.
@insert 3
a:song
@key Enter 4
@info
