@# Open laboratory lists the saved ones; the laboratory comes back as it was saved
@menu QUORIX "Open laboratory"
@key Enter
@menu QUORIX "Save laboratory"
../outside
@key Enter
@menu QUORIX "Save laboratory"
before class
@key Enter
md extra
cd extra
@menu QUORIX "Open laboratory"
@pick before class
dir
