@# DIR of the root, of a sub-directory and by pattern; CD and the prompt.
cls
dir
dir \dos
cd dos
dir *.com
cd..
cd
