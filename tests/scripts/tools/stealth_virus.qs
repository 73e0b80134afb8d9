@# Trace Mode off: the tools' words alone.
@menu Settings "Trace Mode"
@# 4096, the first of the Examples, planted into SONG.COM on floppy 3: a
@# resident stealth virus.
@menu Virus Examples
@pick 4096
@plant 3
@pick SONG.COM
@insert 3
a:song
@# While it is resident, DIR shows the old sizes, and the scanner finds it in
@# memory but is blind on the disk.
dir a:
rovevuz a:
@# After a cold boot from the clean hard disk the virus is out of memory and
@# the scanner sees the infected programs.
@eject
@menu State "Cold boot"
@insert 3
rovevuz a:
