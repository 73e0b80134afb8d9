@# The start of the program is a cold boot of the simulated PC: the memory
@# count to 640, the drive lights (about seven seconds of virtual time, checked by
@# the boot unit tests), the banner and the first prompt on the hard disk.
@# This is the one transcript that shows the boot, with the drive light's tones
@# (cold_boot.args); every other one starts at the first prompt (--from-prompt).
ver
