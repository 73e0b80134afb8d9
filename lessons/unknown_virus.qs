@title Catch the unknown virus
@say A scanner knows the viruses of its|list. A new one, which no list has|yet, passes it. What still shows it|is a record of the files taken while|they were clean: ZIRERAZU's checksums.
@task Before any virus comes: put floppy 3|into drive A: and record the checksums|of its files with ZIRERAZU.
@check inserted floppy 3
@check exists A:\ZIRERAZU.DAT
@hint Drag floppy 3 onto the computer, or click it and then the computer, or press Alt+3.
@hint ZIRERAZU is in C:\ANTIVIR, on the search path, and /A records. Type ZIRERAZU A: /A
@insert 3
zirerazu a: /a
@done
@say ZIRERAZU.DAT on floppy 3 keeps the|checksums. Now the lesson makes a virus|of its own: "unknown" in the Virus|menu. It infects COM programs, and no|tool's list has it.
@say Trace Mode goes off first: a real|virus does not say what it does.
@menu Settings "Trace Mode"
@menu Virus unknown
@pick Ok
@plant 3
@pick SONG.COM
@say SONG.COM on floppy 3 is infected.|It runs once, and the virus in it|acts without a word.
a:song
@say The scanner ROVEVUZ looks for the|signatures of known viruses.
rovevuz a:
@ask Why does ROVEVUZ find nothing? | It is not resident | Its list lacks it* | Floppy 3 is protected
@task Find the programs the virus changed|on floppy 3, and copy clean ones from|C:\ over them.
@check clean floppy 3
@check exists A:\SONG.COM
@check exists A:\RECHNER.COM
@hint DIR A: and DIR C:\ list the same programs: one that has grown since is infected.
@hint ZIRERAZU A: /C tests the checksums. It names no unknown virus, but with Trace Mode on (Settings menu) a box names each changed file it let pass.
@hint COPY C:\SONG.COM A: puts the clean copy from the hard disk over the changed one.
dir a:
dir c:\
@menu Settings "Trace Mode"
zirerazu a: /c
@pause 800
@key Enter
@pause 800
@key Enter
copy c:\song.com a:
copy c:\rechner.com a:
@done
@say SONG.COM and RECHNER.COM had grown by|854 bytes each. The checksums were|taken of the clean files, so a change|shows whoever made it. ZIRERAZU still|says "No file modified": it names no|virus it does not know.
@ask Which programs did the virus change? | SONG.COM only | RECHNER and SONG.COM* | All six programs
@ask When must the checksums be recorded? | Before any infection* | After a scan | At every boot
@say A list of signatures only knows the|past. A record of clean files, taken|in time, shows any change, and Trace|Mode shows where the tools looked|away.
