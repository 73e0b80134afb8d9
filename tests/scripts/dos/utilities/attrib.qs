@# ATTRIB lists the read-only mark of every file, hidden ones included, and
@# sets or clears it; a read-only file cannot be deleted.
attrib *.*
attrib +r song.com
attrib song.com
del song.com
attrib -r song.com
attrib song.com
del song.com
attrib +R \DOS\*.COM
attrib c:\dos\*.*
@# The words of DOS for what cannot be done.
attrib
attrib +x song.com
attrib +r a b
attrib nosuch.com
attrib \dos
attrib b:x
attrib \nope\x.com
attrib a:*.*
a
