// A fixture of the include check: an fsys test on a lab, the headless backend and a helper.
#include "dos/preset.h"
#include "fsys/console_io.h"
#include "support/lab_only.h"
