#include "platform/png_writer.h"
