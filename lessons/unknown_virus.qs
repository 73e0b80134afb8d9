@title Catch the unknown virus
@seed 1
@say A scanner knows the viruses of its|list. A new one, which no list has|yet, passes it. What still shows it|is a record of the files taken while|they were clean: ZIRERAZU's|checksums.
@task Before any virus comes: put floppy 3|into drive A: and record the|checksums of its files with ZIRERAZU.
@check inserted floppy 3
@check exists A:\ZIRERAZU.DAT
@hint Drag floppy 3 onto the computer, or click it and then the computer, or press Alt+3.
@hint ZIRERAZU is in C:\ANTIVIR, on the search path, and /A records. Type ZIRERAZU A: /A
@insert 3
zirerazu a: /a
@done
@say ZIRERAZU.DAT on floppy 3 keeps the|checksums. Now the lesson makes a|virus of its own: "unknown" in the|Virus menu. It infects COM programs,|and no tool's list has it.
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
@say It found nothing: "No virus signature|was found."
@ask Why does ROVEVUZ find nothing? | It is not resident | Its list lacks it* | Floppy 3 is protected
@why A scanner knows a virus by a piece of|its code; a virus that is new is in|no scanner's list yet.
@task Find the programs the virus changed|on floppy 3, and copy clean ones from|C:\ over them.
@check clean floppy 3
@check exists A:\SONG.COM
@check exists A:\RECHNER.COM
@hint ZIRERAZU A: /C tests the checksums it recorded: a program the virus changed shows as modified.
@hint DIR A: and DIR C:\ list the same programs: one that has grown since is infected.
@hint COPY C:\SONG.COM A: puts the clean copy from the hard disk over the changed one.
zirerazu a: /c
dir a:
copy c:\song.com a:
copy c:\rechner.com a:
@done
@say The virus changed SONG.COM and|RECHNER.COM: ZIRERAZU's test names|both modified, and DIR shows both 854|bytes longer than on C:. A checksum|knows no virus, only what the file|was.
@ask Which programs did the virus change? | SONG.COM only | RECHNER and SONG.COM* | All six programs
@why The lesson put the virus into|SONG.COM; when SONG.COM ran, the|virus infected RECHNER.COM, the other|COM program.
@ask When must the checksums be recorded? | Before any infection* | After a scan | At every boot
@why A checksum shows what changed since|it was taken: taken of an infected|file, it would call the virus the|clean state.
@say A list of signatures knows only the|viruses of the past. A record of the|clean files, taken in time, shows any|change, whoever made it.
