@# MD, CD and RD with their messages. A new directory carries the host's time
@# (the runner's clock), its "." and ".." lines the same; the prompt follows
@# the current directory when RD takes it away.
cls
md \temp\work
md \temp\work
copy \user\c1000.com \temp\note
md \temp\note
md \temp
md \none\x
md
md \temp\work\new\x
cd \temp\work
cd
dir
cd ..\..\dos
cd \dos\format.com
cd \temp\work\x
cd antivirus
cd \temp work
cd\
cd..
cd \temp\work
rd \temp\work
rd \temp\work
rd \dos
rd ..
rd \
rd
rd a b
