@# RECHNER: one problem after another, until the answer to "Again?" is exactly n.
rechner
7/2
y
1/0
N
-5+3

5--3
Y
3+
yes
x+1
no
12
 
 2.5 * -4 
n
@# The DOS goes on after the last answer.
ver
