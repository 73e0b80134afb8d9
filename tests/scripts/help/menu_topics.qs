@# Help, DOS commands: its page in the Help window.
@menu Help "DOS commands"
@help
@# The separator above it shows the same page again.
@menu Help Commands
@help
@# A right click on a floppy shows the disks' topic.
@rightclick floppy 5
@help
