# The Debian package (scripts/package.sh): quorix_VERSION_amd64.deb of what
# Install.cmake installs under /usr, its dependencies computed from the
# programs (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "QUORIX developers <dev@quorix.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virus laboratory for teaching")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "QUORIX shows a drawn PC of the late 1980s running a restricted simulation\n"
  "of DOS 3.2, with a hard disk and five floppies that are dragged into the\n"
  "drive. Pick a virus from a catalogue of real viruses of that time, drop it\n"
  "onto a floppy and watch it infect programs, go resident, hide or do damage,\n"
  "each step explained while Trace Mode is on. Six simulated anti-virus tools\n"
  "fight it. Nothing real is touched: disks, files and viruses live in memory.\n"
  "\n"
  "The package holds the program in its window (quorix), the scripted runner\n"
  "without a window (quorix-script) and the random-input checker\n"
  "(quorix-monkey).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
