@# COPY names each file of a pattern or a directory, replaces a file without
@# asking and refuses a copy onto itself; REN keeps the part the old pattern
@# leaves open; DEL counts only more than two files. Their messages.
cls
copy \user \temp
copy \user\c1000.com \temp
copy \temp\c1000.com \temp
copy \user\e10000.exe \temp\c1000.com
copy \user\c5000.com \temp\*.bak
copy \user\none.com \temp
copy \none\x \temp
copy song.com \none\x
copy song.com b:
copy
copy a b c
cd \temp
ren *.com *.bak
ren e1000.exe c1000.bak
ren e1000.* c1000.*
ren *.bak x.bak
ren c1000.exe
ren c1000.exe \dos\x.exe
ren none.exe x.exe
ren \temp x.exe
ren c1000.exe b:x.exe
dir
del *.bak
del c1000.exe
del *.*
n
del *.*
y
del *.*
y
dir
