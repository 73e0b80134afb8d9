#include "fsys/file_system.h"
