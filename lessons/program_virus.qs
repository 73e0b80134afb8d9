@title A program virus: Cascade
@seed 1
@say A program virus hides in a program|file. When the program runs, the|virus runs first and looks for other|programs to infect.
@say Cascade is a program virus that|infects COM files and stays in|memory. It is chosen in the Virus|menu.
@menu Virus Examples
@pick Cascade
@say The virus picture now stands for|Cascade. Dropped on floppy 3, it asks|which program to infect: SONG.COM.
@plant 3
@pick SONG.COM
@say Floppy 3 goes into drive A:, and DIR|lists it.
@insert 3
dir a:
@say DIR shows SONG.COM with 25628 bytes:|the clean copy on C: has 23927. The|1701 more are the virus.
@say Now the infected program runs.|Trace Mode is on, so a box explains|each step of the virus. Enter closes|a box.
a:song
@close all
@say The virus infected RECHNER.COM on the|floppy and stayed resident. Info,|Main Memory:
@menu Info "Main Memory"
@info
@say Cascade is listed in main memory.
@ask Where is Cascade now? | Only in SONG.COM | In memory and 2 files* | In the boot sector
@why It stays in SONG.COM, it infected|RECHNER.COM as SONG.COM ran, and it|stayed resident in memory.
@say A resident virus acts before every|command. The next command is a DIR|of C:.
dir c:\
@close all
@say C:\SONG.COM was never run, yet it has|grown to 25628 bytes: the virus in|memory infected it before DIR|started.
@ask Why did C:\SONG.COM get infected? | DIR copies viruses | The virus in memory* | C: was write-protected
@why Before the DIR ran, the resident|virus looked for a program to infect|and found C:\SONG.COM.
@say To get rid of it: a cold boot from a|clean floppy empties memory, and a|cleaner repairs the programs. The|Info menu's Disinfection page says|what to do now.
@menu Info Disinfection
@info
@say First the floppy comes out of drive|A:, then the write-protected DOS|floppy 1 goes in for the cold boot.
