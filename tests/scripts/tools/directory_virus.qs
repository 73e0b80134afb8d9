@# Trace Mode off: the tools' words alone.
@menu Settings "Trace Mode"
@# Dir-II, from the Examples, planted into SONG.COM on floppy 3.
@menu Virus Examples
@pick Dir-II
@plant 3
@pick SONG.COM
@insert 3
@# Run from A:, the directory virus stays resident; every directory DIR
@# touches then loses its programs of 2048 bytes or more to the virus.
a:song
dir c:\user
@# The scanner finds it in memory. Floppy 3 out and a cold boot: the virus
@# is gone from memory, but it had made C:\COMMAND.COM one of its own, so
@# the interpreter the boot loaded carries it again.
rovevuz c:
@eject
@menu State "Cold boot"
@# The cleaner undoes the virus on C: and gives back the sector it took; one
@# more cold boot loads the cleaned COMMAND.COM, and the sector stays free.
rodizada c:
@menu State "Cold boot"
dir c:\user
