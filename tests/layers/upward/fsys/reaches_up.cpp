// A file system that reaches up into the DOS: the build must refuse it.
#include "dos/dos.h"
#include "fsys/file_system.h"
