@# A program virus: Cascade, the third of the Examples in the Virus menu.
@key Esc
@key Right 2
@key Enter
@key Down 2
@key Enter
@# Dropped on floppy 3, it asks which program to infect: SONG.COM, line 4.
@drag 489 40 589 120
@key Down 3
@key Enter
@# Floppy 3 into drive A:: SONG.COM has grown by the virus's 1701 bytes.
@drag 589 120 500 150
dir a:
@# Run, the infected SONG.COM infects another program on its disk and stays
@# resident before the song plays; each step waits in its box for Enter.
a:song
@key Enter 4
@# Resident, it strikes before the next command: C:\SONG.COM grows too.
dir c:\
@key Enter 4
