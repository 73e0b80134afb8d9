@# Trace Mode off (Settings, item 1): the tools' words alone.
@key Esc
@key Right 3
@key Enter
@# Dir-II, the fourth of the Examples, planted into SONG.COM on floppy 3.
@key Esc
@key Right 2
@key Enter
@key Down 3
@key Enter
@drag 489 40 589 120
@key Down 3
@key Enter
@drag 589 120 500 150
@# Run from A:, the directory virus stays resident; every directory DIR
@# touches then loses its programs of 2048 bytes or more to the virus.
a:song
dir c:\user
@# The scanner finds it in memory. Floppy 3 out and a cold boot (State,
@# item 3): the virus is gone from memory, but it had made C:\COMMAND.COM
@# one of its own, so the interpreter the boot loaded carries it again.
rovevuz c:
@drag 510 142 420 260
@key Esc
@key Right
@key Down 2
@key Enter
@# The cleaner undoes the virus on C: and gives back the sector it took; one
@# more cold boot loads the cleaned COMMAND.COM, and the sector stays free.
rodizada c:
@key Esc
@key Right
@key Down 2
@key Enter
dir c:\user
