// A fixture of the include check: a test helper that builds a lab.
#pragma once
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
