@title Tools compared: the unknown virus
@seed 1
@say Which tool catches a virus nobody|knows? This lesson makes one of our|own and sets five of the six tools|on it.
@say First the tools that must see a clean|machine: ZORADODE signs RECHNER.COM|with a self-check, and ZIRERAZU|records the checksums of C:\.
zoradode c:\rechner.com
zirerazu c:\ /a
@say Trace Mode off: the tools' own words.|Then the unknown virus from the Virus|menu: it infects COM files, and|Resident is ticked as well.
@menu Settings "Trace Mode"
@menu Virus unknown
@pick Resident
@pick Ok
@plant 3
@pick SONG.COM
@insert 3
@say VIVIRIR, the resident virus|stopper, checks every program|before it starts.
vivirir
a:song
@say SONG.COM ran: VIVIRIR knows only the|viruses of its list, and this one is|in none. The virus is resident now.
vivirir /r
@say The scanner ROVEVUZ searches for the|signatures of known viruses: it finds|nothing.
rovevuz c:
@ask Why does the scanner miss this virus? | The disk is too big | Its list lacks it* | It is not resident
@say The checksum test of ZIRERAZU says no|file was modified: in this laboratory|no searching tool sees the unknown|virus (with Trace Mode on a box names|each place it missed).
zirerazu c:\ /c
@say The self-check does not search: the|signed RECHNER.COM notices any change|to itself when it starts, whatever|changed it.
rechner
@say RUVOVARA, the watch guard, asks|before any program file is written.|The resident virus tries at the next|command; N refuses it.
ruvovara +wf
ver
n
@ask Which tools caught the unknown virus? | ROVEVUZ and ZIRERAZU | ZORADODE and RUVOVARA* | VIVIRIR alone
@say A scanner is only as good as its|list. A tool that watches for|changes or for writes needs no list,|but it speaks only after the virus|has acted.
