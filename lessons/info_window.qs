@title The Info window as the teacher's aid
@say The Info window at the lower left|explains the machine while things|happen. Its menu shows a disk, the|memory, or what to do against a virus.
@say Info, Disk 3: floppy 3 is clean, it|is no system disk, and these are its|programs.
@menu Info "Disk 3"
@info
@say Cascade planted into SONG.COM on|floppy 3: the window follows at once.
@menu Virus Examples
@pick Cascade
@plant 3
@pick SONG.COM
@info
@ask What does the window mark on floppy 3 now? | The boot sector | SONG.COM as infected* | Nothing
@say Floppy 3 into drive A:, SONG.COM run.|Four boxes explain the virus's steps;|Enter closes each.
@insert 3
a:song
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@info
@say RECHNER.COM is marked now too. Info,|Main Memory: the virus is resident.
@menu Info "Main Memory"
@info
@say Info, Disinfection: what to do, step|by step, for the virus as it is now:|resident.
@menu Info Disinfection
@info
@ask What does the advice start with? | Run the scanner | A clean cold boot* | Delete SONG.COM
@say The same window also describes the|virus: Info, Virus.
@menu Info Virus
@info
