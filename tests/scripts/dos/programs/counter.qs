@# COUNTER counts to 50 in one place; TIME before and after shows the 5 seconds
@# (plus the drive access of the start).
time

counter
time

