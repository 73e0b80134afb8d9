@title A first lesson: the write-protected floppy
@seed 1
@say Stoned, a boot virus, is dropped on|floppy 3, and floppy 3 is in drive A:|at a warm boot. A box explains each|step of the virus; Enter closes it.
@menu Virus Examples
@pick Stoned
@plant 3
@close
@insert 3
@menu State "Warm boot"
@close all
@eject
@key Enter
@close all
@ask Where is Stoned now? | Only on floppy 3 | In memory too* | Nowhere
@why The boxes said it: the virus ran from|the floppy's boot sector and stays|resident.
@say Floppy 1 is write-protected (its|notch is covered), and DIR lists it.
@insert 1
dir a:
@close all
@say A box said "This disk is write|protected": floppy 1 stays clean.
@ask Why did Stoned not infect floppy 1? | It was full | It is write-protected* | DIR protects it
@why A write-protected floppy is read but|never written: no virus can put|itself on it.
