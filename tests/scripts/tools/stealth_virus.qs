@# Trace Mode off (Settings, item 1): the tools' words alone.
@key Esc
@key Right 3
@key Enter
@# 4096, the first of the Examples, planted into SONG.COM on floppy 3: a
@# resident stealth virus.
@key Esc
@key Right 2
@key Enter
@key Enter
@drag 489 40 589 120
@key Down 3
@key Enter
@drag 589 120 500 150
a:song
@# While it is resident, DIR shows the old sizes, and the scanner finds it in
@# memory but is blind on the disk.
dir a:
rovevuz a:
@# After a cold boot (State, item 3) from the clean hard disk the virus is
@# out of memory and the scanner sees the infected programs.
@drag 510 142 420 260
@key Esc
@key Right
@key Down 2
@key Enter
@drag 589 120 500 150
rovevuz a:
