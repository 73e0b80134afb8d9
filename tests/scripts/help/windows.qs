@# The start shows the screen-layout help page; the Info window stays closed.
@help
@info
ver
