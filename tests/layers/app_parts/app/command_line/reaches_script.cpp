// A fixture of the include check: the command lines sit below the script runner.
#include "platform/data_files.h"
#include "app/script/run_script.h"
