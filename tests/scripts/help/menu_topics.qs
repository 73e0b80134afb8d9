@# Help, DOS commands (item 7 of the Help menu): its page in the Help window.
@key Esc
@key Right 5
@key Down 6
@key Enter
@wait 10
@help
@# The separator above it (item 6) shows the same page again.
@key Esc
@key Right 5
@key Down 5
@key Enter
@wait 10
@help
@# A right click on a floppy shows the disks' topic.
@click 589 200 right
@wait 10
@help
