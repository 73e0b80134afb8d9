@# SPIEL with a fixed seed. Guesses out of range and texts that are no number
@# are refused and still get a hint; the praise follows the number of tries.
spiel
0
101
abc
50
80
72
@# N is not n: another game (the generator is reseeded for it).
N
50
49
@# An empty answer is not n either.

1
2
3
4
5
6
7
8
92
n
@# Only n ended it; the DOS goes on.
ver
