@# UHR shows the simulated time until a key is hit; the test for the key
@# comes after each wait, so the time is shown at least once.
uhr
@wait 3000
@key x
@# A set time is what the clock shows, running on past midnight.
time 23.59.58
uhr
@wait 2000
@key Enter
@# An extended key is taken whole: nothing of it reaches the prompt.
uhr
@key Up
ver
