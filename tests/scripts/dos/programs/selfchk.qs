@# SELFCHK finds its file unchanged.
selfchk
