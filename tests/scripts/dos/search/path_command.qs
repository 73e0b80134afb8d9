@# PATH shows and sets the search path as typed. A program is looked for in
@# the directory the command word names, COM before EXE before BAT, then
@# along the entries: one directory level each, a bad drive named once per
@# entry, an entry without a drive taken below the word's directory.
cls
path
path a b
path a,b
path=c:\dos;c:\
path
copy selfchk.exe \temp\x.exe
copy \user\c1000.com \temp\x.com
copy \user\e1000.exe \temp\x.bat
\temp\x
\temp\x.exe
del \temp\x.com
\temp\x
del \temp\x.exe
\temp\x
cd \dos
selfchk
path user
cd \
e1000
cd temp
e1000
path c:\temp\x;z:\;c:\user;b:\
e1000
nothing
ver
path ;
path
nothing
path a:\
dir \temp\*.bat
a
