@# The start of the program is a cold boot of the simulated PC: the memory
@# count to 640, the drive lights (about seven seconds of virtual time, checked by
@# the boot unit tests), the banner and the first prompt on the hard disk.
ver
