@title A boot virus: Stoned
@seed 1
@say A boot virus lives in the boot|sector, the first sector of a disk.|The PC reads it when it boots from|that disk, before any program.
@say Stoned is a boot virus. Choose it|in the Virus menu and drop it on|floppy 3.
@menu Virus Examples
@pick Stoned
@plant 3
@key Enter
@say Floppy 3 holds no DOS: it cannot boot|the PC. But its boot sector is read|all the same. Insert it and press the|reset: a warm boot.
@insert 3
@menu State "Warm boot"
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@say The virus ran from the floppy's boot|sector, infected the hard disk's|partition table and stayed in memory.|Then the PC found no DOS on the|floppy and asks for another disk.
@say Take floppy 3 out and press Enter:|the PC boots from the hard disk.
@eject
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@say The hard disk's infected boot brought|Stoned back into memory. The Info|window shows it.
@menu Info "Main Memory"
@info
@ask Why is Stoned in memory although no program was run? | A program on C: had it | The boot sector had it* | The warm boot put it
@say A clean floppy goes in next: floppy|2. A DIR of it is enough for the|resident virus.
@insert 2
dir a:
@pause 800
@key Enter
@pause 800
@key Enter
@pause 800
@key Enter
@menu Info "Disk 2"
@info
@say Floppy 2's boot sector is infected|now. Every floppy used on this PC|will carry the virus on.
@say How to boot clean: floppy 1 is a DOS|disk, and it is write-protected (its|notch is covered), so the virus|cannot write to it. Insert it and|choose Cold boot: the PC is switched|off, memory is emptied, and it boots|from A:.
@eject
@insert 1
@menu State "Cold boot"
@pause 800
@key Enter
@menu Info "Main Memory"
@info
@say Memory is clean: the PC started from|floppy 1, and the hard disk's|infected boot sector was never run.|Now a cleaner can repair C:.
@ask Why boot from a write-protected floppy? | It is faster | No virus can write it* | It cleans C:
@ask Why does a warm boot not help? | Memory is kept* | It deletes DOS | It protects the floppy
