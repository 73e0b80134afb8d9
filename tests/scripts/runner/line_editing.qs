@# Typed pieces, F1 and F3 from the last line, Backspace, and the screen.
@type dir
@key Enter
@type DI
@key F3
@key Enter
@type ver
@key Backspace 2
@key F1 2
@key Enter
@screen
