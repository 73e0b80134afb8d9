@# DATE and TIME show the simulated clock, which starts as the host's.
cls
date

time

@# A set date is carried by one calendar step; a date that does not exist
@# keeps the host's weekday.
date 31.4.1992
date

date 30.2.1992
date

date 30.2.1993
date

@# Refused entries are asked for again; an empty answer keeps the date.
date 15.13.1992
0.1.1992
1.1.0
1.1
x

date
24.12.1991
date

@# One minute before midnight: two minutes later the time has run past it and
@# the date has moved on with it.
time 23.59.00
@wait 120000
time

date

@# Setting the time back before midnight keeps the date shown.
time 24.00.00
9.60.00
9.00.60
9.5.7x
time

date

