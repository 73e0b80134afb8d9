#include <string>

#include "dos/dos.h"
#include "font8x8.inc"
#include "fsys/file_system.h"
#include "gui/graphics.h"
#include "virus/engine.h"
