@title A program virus: Cascade
@say A program virus hides in a program|file. When the program runs, the|virus runs first and looks for other|programs to infect.
@say Cascade is a program virus that|infects COM files and stays in|memory. Choose it in the Virus menu.
@menu Virus Examples
@pick Cascade
@say The virus picture now stands for|Cascade. Dropped on floppy 3, it asks|which program to infect: SONG.COM.
@plant 3
@pick SONG.COM
@say Floppy 3 goes into drive A:. DIR|shows SONG.COM with 25628 bytes: the|clean copy on C: has 23927. The 1701|more are the virus.
@insert 3
dir a:
@say Now the infected program runs.|Trace Mode is on, so a box explains|each step of the virus. Enter closes|a box.
a:song
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@say The virus infected RECHNER.COM on the|floppy and stayed resident. The Info|window shows main memory: Cascade is|listed there.
@menu Info "Main Memory"
@info
@ask Where is Cascade now? | Only in SONG.COM | Memory and RECHNER.COM* | In the boot sector
@say A resident virus acts before every|command. Watch the next DIR: the|virus reaches the hard disk first.
dir c:\
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@say C:\SONG.COM was never run, yet it has|grown to 25628 bytes: the virus in|memory infected it while DIR waited|to start.
@ask Why did C:\SONG.COM get infected? | DIR copies viruses | The virus in memory* | C: was write-protected
@say To get rid of it: a cold boot from a|clean floppy empties memory, and a|cleaner repairs the programs. The|Info menu's Disinfection page says|what to do now.
@menu Info Disinfection
@info
