@# The six tools on the clean machine: the scanner finds nothing, the
@# signer and the checksum checker record what the programs are now, and
@# the guards go resident, ask and leave again.
cls
rovevuz c:\dos
zoradode \user\*.com
dir \user
zirerazu \user /a
zirerazu \user /c
zoradode \user\*.com /r
zirerazu \user /c
cls
ruvovara
del \user\c1000.com
n
ruvovara +d
vivirir
ruvovara /r
vivirir /r
vivirir /r
zirerazu a: /c
a
