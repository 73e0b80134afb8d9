@# The words of DOS for what cannot be done.
cls
b:
x
cd \none
md \temp
rd \dos
copy song.com
del io.sys
ren song.com config.sys
ren *.com x.bak
time 25.00.00

date

