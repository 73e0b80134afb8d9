@# The unknown virus (COM infecting) planted into SONG.COM on floppy 3.
@key Esc
@key Right 2
@key Up
@key Enter
@key Up
@key Enter
@drag 489 40 589 120
@key Down 3
@key Enter
@drag 589 120 500 150
@# A:SONG runs infected; the script ends at the infection story's first box,
@# which closes the window: the boxes, the virus step and the song end there.
a:song
