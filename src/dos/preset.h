#pragma once

namespace quorix::fsys {
class FileSystem;
class SimDisk;
}  // namespace quorix::fsys

namespace quorix::dos {

// The machine's storage at start: five empty floppies (appended to Floppies)
// and the hard disk "HARDDISK" in drive C:. The drive table exists already.
void BuildMachine(fsys::FileSystem& fs);
// The preset directories and files, each placed by MakeDir and AddFile so the
// free space is charged as for the user's own; then the floppies' settings
// (write protection last). A preset that cannot be placed stops the program
// with code 111 (file) or 112 (directory).
void FillMachine(fsys::FileSystem& fs);
// Only one of the five floppies, and only into an empty drive A:.
void InsertFloppy(fsys::FileSystem& fs, fsys::SimDisk& disk);
// Only the disk in drive A:; it comes back out at its root.
void EjectFloppy(fsys::FileSystem& fs, fsys::SimDisk& disk);
// Ejects, then destroys the floppies and the hard disk. A second call does nothing.
void TearDown(fsys::FileSystem& fs);

}  // namespace quorix::dos
