@# Programs found by path, along PATH and not at all.
cls
\user\e1000
c:\user\c1000.com
path
selfchk
path ;
e1000
path=c:\user;b:\
e1000
song.txt
path
