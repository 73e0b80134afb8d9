@title Tools compared: the unknown virus
@seed 8
@say Which tool catches a virus nobody|knows? This lesson makes one of our|own and sets five of the six tools|on it.
@say First the tools that must see a|clean machine: ZORADODE signs|RECHNER.COM with a self-check, and|ZIRERAZU records the checksums of the|programs in C:\.
zoradode c:\rechner.com
zirerazu c:\ /a
@menu Settings "Trace Mode"
@say Trace Mode is off now (Settings|menu): the tools' own words are|enough. The unknown virus comes from|the Virus menu: it infects COM files,|and Resident is ticked as well.
@menu Virus unknown
@pick Resident
@pick Ok
@plant 3
@pick SONG.COM
@insert 3
@say The unknown virus is in SONG.COM on|floppy 3, in drive A:. First VIVIRIR,|the resident virus stopper, which|checks every program before it|starts, and then SONG.COM.
vivirir
a:song
@say SONG.COM ran: VIVIRIR knows only the|viruses of its list, and this one is|in none. The virus is resident now.
@say VIVIRIR is of no use against it:|VIVIRIR /R takes it out of memory|again, so that it stands in the way|of none of the tools that follow.
vivirir /r
@say The scanner ROVEVUZ searches for the|signatures of known viruses.
rovevuz c:
@say It finds nothing: no list has this|virus.
@ask Why does the scanner miss this virus? | The disk is too big | Its list lacks it* | It is not resident
@why A scanner knows a virus by a piece of|its code; a new virus has a code that|is in no scanner's list yet.
@menu Settings "Trace Mode"
@say Trace Mode is on again: boxes show|what the virus does (Enter closes|them). The checksum checker ZIRERAZU|compares each program in C:\ with the|checksum it recorded on the clean|machine.
zirerazu c:\ /c
@close all
@say The virus infected C:\RECHNER.COM|just before the test, as the boxes|showed, and ZIRERAZU caught it: the|checksum it recorded no longer fits.|A checksum knows no virus, only what|the program was: a new virus changes|it like any other.
@menu Settings "Trace Mode"
@say Trace Mode is off again. The|self-check is a checksum too, kept|inside the signed RECHNER.COM, which|checks it at every start, whatever|changed the program.
rechner
@say The self-check caught the change:|RECHNER.COM stopped before its own|work. The virus in it had run by|then.
@say RUVOVARA, the watch guard, asks|before any program file is written.|The resident virus tries at the next|command; N refuses it.
ruvovara +wf
ver
n
@say RUVOVARA caught the virus writing|to C:\SONG.COM; N kept the file as it|was.
@ask Which tools caught the unknown virus? | ROVEVUZ and VIVIRIR | The change watchers* | None of the six
@why ZIRERAZU, ZORADODE and RUVOVARA|watch for changes and writes, not for|a known virus: they need no list.
@say A scanner or a stopper is only as|good as its list. A checksum checker,|a self-check and a guard that watches|writes need no list, but they speak|only after the virus has acted.
