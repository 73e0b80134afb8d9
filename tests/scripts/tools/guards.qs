@# Trace Mode off: the tools' words alone.
@menu Settings "Trace Mode"
@# Cascade, from the Examples, planted into SONG.COM on floppy 3.
@menu Virus Examples
@pick Cascade
@plant 3
@pick SONG.COM
@insert 3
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
