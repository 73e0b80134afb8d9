@title A boot virus: Stoned
@seed 1
@say A boot virus lives in the boot|sector, the first sector of a disk.|The PC reads it when it boots from|that disk, before any program.
@say Stoned is a boot virus. It is chosen|in the Virus menu and dropped on|floppy 3. Trace Mode is on: a box|explains each step; Enter closes it.
@menu Virus Examples
@pick Stoned
@plant 3
@close
@say Floppy 3 holds no DOS: it cannot boot|the PC. Its boot sector is read all|the same. It goes into drive A:, and|the reset button is pressed: a warm|boot.
@insert 3
@menu State "Warm boot"
@close all
@say The virus ran from the floppy's boot|sector, infected the hard disk's|partition table and stayed in memory.|Then the PC found no DOS on the|floppy and asks for another disk.
@say Floppy 3 comes out and Enter is|pressed: the PC boots from C:.
@eject
@key Enter
@close all
@say The PC booted from C:. Its|partition table holds Stoned now, and|Stoned ran before DOS: it found the|hard disk infected already. Info,|Main Memory:
@menu Info "Main Memory"
@info
@say Stoned is listed above IBMIO.SYS,|the first file of DOS: it came into|memory before DOS did.
@ask Which part of C: did Stoned infect? | COMMAND.COM | The partition table* | Every program
@why A boot virus on a hard disk takes|its partition table: the PC runs that|at every boot from C:, before DOS.
@say A clean floppy goes in next: floppy|2, and DIR lists it.
@insert 2
dir a:
@close all
@say The resident virus reached the|floppy before DIR could list it.|Info, Disk 2:
@menu Info "Disk 2"
@info
@say Floppy 2's boot sector is infected|now. Every floppy used on this PC|carries the virus on.
@say Floppy 1 is a DOS disk, and it is|write-protected (its notch is|covered): no virus can write to it.|It goes into drive A:, and the reset|button is pressed again.
@eject
@insert 1
@menu State "Warm boot"
@close all
@menu Info "Main Memory"
@info
@say The PC booted from the clean floppy|this time (the prompt is A:\>), yet|Stoned is still in memory: a warm|boot does not empty it.
@ask Why did the warm boot not help? | Memory is kept* | It deletes DOS | It protects the floppy
@why The reset starts DOS again but leaves|memory as it was: a resident virus|stays there and goes on.
@say A cold boot switches the PC off, and|memory is emptied. Floppy 1 stays in|drive A:, so the PC boots from it.
@menu State "Cold boot"
@close all
@menu Info "Main Memory"
@info
@say Memory is clean: the PC was off, and|it started from floppy 1, so the hard|disk's infected partition table never|ran. Now a cleaner can repair C:.
@ask Why boot from a write-protected floppy? | It is faster | No virus can write it* | It cleans C:
@why Write-protected, it stays clean: no|virus in memory can put itself there,|so every boot from it starts clean.
