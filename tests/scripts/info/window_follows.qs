@# Info, Hard disk (the fourth item of the Info menu): the hard disk's status
@# and its file tree, page by page.
@key Esc
@key Right 4
@key Down 3
@key Enter
@wait 10
@info
@# The D button at the window's lower right turns to the last page.
@click 310 341
@click 310 341
@click 310 341
@wait 10
@info
@# A copy into C:\ : the window follows at once and stays on its page.
copy \dos\sys.com \
@info
@# Cascade planted into SONG.COM of floppy 3, and Info, Disk 3 (item 7).
@key Esc
@key Right 2
@key Enter
@key Down 2
@key Enter
@drag 489 40 589 120
@key Down 3
@key Enter
@key Esc
@key Right 4
@key Down 6
@key Enter
@wait 10
@info
@# Floppy 3 into drive A: and SONG.COM run from it: the virus infects
@# RECHNER.COM there, and the window shows it.
@drag 589 120 500 150
a:song
@key Enter 4
@info
