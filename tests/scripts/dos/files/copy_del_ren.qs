@# COPY, REN and DEL on the hard disk, with their counts.
cls
copy \user\*.com \temp
ren \temp\*.com \temp\*.bak
copy \user\c1000.com \temp\c1000.bak
dir \temp
del \temp\*.*
y
dir \temp
