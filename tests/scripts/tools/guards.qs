@# Trace Mode off (Settings, item 1): the tools' words alone.
@key Esc
@key Right 3
@key Enter
@# Cascade, the third of the Examples, planted into SONG.COM on floppy 3.
@key Esc
@key Right 2
@key Enter
@key Down 2
@key Enter
@drag 489 40 589 120
@key Down 3
@key Enter
@drag 589 120 500 150
@# VIVIRIR stays resident and stops the infected program before it starts.
vivirir
a:song
vivirir /r
@# RUVOVARA +WF stays resident and asks before a program file is written:
@# the infected SONG.COM runs, and each of its attacks (a program on A:, then
@# one on C:) and its try to stay resident is refused with N.
ruvovara +wf
a:song
n
n
n
@# Nothing else on floppy 3 was infected.
dir a:
