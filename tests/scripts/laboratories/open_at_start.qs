@# quorix --open FILE: the laboratory as it was saved, in place of the boot
@screen
dir
@menu Info Disinfection
@info
