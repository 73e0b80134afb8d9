@# The words of DOS for wrong arguments of FORMAT and SYS.
format
format b:
format a
format a: /v /s /v
sys
sys a: c:
sys b:
@# Drive A: is empty: SYS gives up, FORMAT asks for a floppy in vain.
sys a:
a
format a:
a

@# The hard disk is formatted only when it is named by its label.
format c:
hard disk
@# FORMAT C: /V /S: 1345 progress steps of 10 ms, the label as typed, the
@# system transferred; the prompt then stands in the new empty root.
cd \dos
format c: /v /s
harddisk
Lab disk 1
dir
sys c:
