@# SONG plays its tune undisturbed: the same notes every time, then an empty line.
song
@# Run from the root by path, too.
\song
