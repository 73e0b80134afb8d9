@title Clean up after Stoned
@seed 1
@say Stoned, a boot virus, is about to|take this PC: its memory, the hard|disk's partition table and floppy 3.|The lesson infects it as in "A boot|virus"; the cleaning up is yours.
@menu Virus Examples
@pick Stoned
@plant 3
@close
@insert 3
@menu State "Warm boot"
@close all
@say Floppy 3's boot sector ran at the|warm boot: Stoned infected the hard|disk and stayed in memory. Floppy 3|comes out, and Enter boots the PC|from its hard disk.
@eject
@key Enter
@close all
@menu Info "Main Memory"
@info
@say The Info window lists Stoned in|memory: the boot from C: ran the|infected partition table. Every|floppy used from now on catches the|virus.
@ask How did Stoned get into memory now? | SONG.COM ran | The boot from C: did* | Floppy 3 is in A:
@why The hard disk's partition table holds|Stoned, and the PC runs it at every|boot from C:, before DOS.
@task Boot from floppy 1 (write-protected),|clean C: and floppy 3 with the tools,|and leave no virus in memory.
@check clean memory
@check clean C:
@check clean floppy 3
@check protected floppy 1
@check chosen Stoned
@hint A virus in memory catches every disk you clean. Floppy 1 is a DOS disk: put it into drive A: and choose State, Cold boot.
@hint The cleaner RODIZADA is in C:\ANTIVIR, on the search path. RODIZADA C: cleans the hard disk.
@hint Then floppy 1 comes out, floppy 3 goes in, and RODIZADA A: cleans it.
@hint Stoned stays the chosen virus: choosing another would wipe it away by magic, which no real PC offers.
@insert 1
@menu State "Cold boot"
@close all
rodizada c:
@eject
@insert 3
rodizada a:
@done
@say Memory, the hard disk and floppy 3|are clean. The cold boot from floppy|1 came first: while Stoned was in|memory, every disk the PC read could|catch it again.
@ask Why boot from floppy 1 first? | It holds RODIZADA | Memory is then clean* | It boots faster
@why A cold boot empties memory, and|floppy 1's clean DOS starts instead|of the infected partition table: no|Stoned is left to catch the disks|again.
@ask Why is floppy 1 write-protected? | No virus can write it* | It boots faster | RODIZADA needs it
@why A write-protected floppy is read but|never written: even a virus in memory|cannot put itself on it.
@say Every floppy that was in the drive|while Stoned was in memory must be|cleaned too: RODIZADA A: for each,|after a clean boot.
