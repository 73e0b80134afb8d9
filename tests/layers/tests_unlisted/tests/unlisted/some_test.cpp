// A fixture of the include check: a test folder that the table does not name.
#include "fsys/fine.h"
