// A fixture of the include check: an fsys test that reaches the shell through a helper.
#include "fsys/file_system.h"
#include "support/lab_with_shell.h"
