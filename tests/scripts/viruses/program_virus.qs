@# A program virus: Cascade, from the Examples in the Virus menu.
@menu Virus Examples
@pick Cascade
@# Dropped on floppy 3, it asks which program to infect.
@plant 3
@pick SONG.COM
@# Floppy 3 into drive A:: SONG.COM has grown by the virus's 1701 bytes.
@insert 3
dir a:
@# Run, the infected SONG.COM infects another program on its disk and stays
@# resident before the song plays; each step waits in its box for Enter.
a:song
@key Enter 4
@# Resident, it strikes before the next command: C:\SONG.COM grows too.
dir c:\
@key Enter 4
