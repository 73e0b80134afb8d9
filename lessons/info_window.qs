@title The Info window as the teacher's aid
@seed 1
@say The Info window at the lower left|explains the machine while things|happen. Its menu shows a disk, the|memory, or what to do against a|virus.
@menu Info "Disk 3"
@info
@say Info, Disk 3: floppy 3 is clean, it|holds no DOS to boot from, and these|are its programs.
@say Cascade is planted into SONG.COM on|floppy 3, and the window is watched.
@menu Virus Examples
@pick Cascade
@plant 3
@pick SONG.COM
@info
@say The window followed at once: SONG.COM|has grown by 1701 bytes.
@ask What does the window mark on floppy 3 now? | The boot sector | SONG.COM as infected* | Nothing
@why The virus went into SONG.COM alone,|and the window marks each infected|file with its new size.
@say Floppy 3 goes into drive A:, and|SONG.COM runs. A box explains each|step of the virus; Enter closes it.
@insert 3
a:song
@close all
@info
@say RECHNER.COM is marked now too: the|virus infected it while SONG.COM ran.|Info, Main Memory:
@menu Info "Main Memory"
@info
@say Cascade is listed in main memory: the|virus is resident.
@say Info, Disinfection: what to do,|step by step, for the virus as it is|now: resident.
@menu Info Disinfection
@info
@ask What does the advice start with? | Run the scanner | A clean cold boot* | Delete SONG.COM
@why While Cascade is in memory it|infects more programs before every|command: first a cold boot from a|clean floppy empties memory.
@page info 2
@info
@say Page 2 of the advice: the cold|boot, then the infected files|deleted; where that makes no sense,|the cleaner RODIZADA tries to repair|them.
@say The same window also describes the|virus: Info, Virus.
@menu Info Virus
@info
@page info 2
@info
@say Cascade encrypts parts of itself,|stays resident, infects COM files,|disturbs the running PC, damages|programs and adds 1701 bytes to each|program it infects.
@say A teacher can keep the window open|beside any lesson: it follows every|change the virus makes.
