// A fixture of the include check: a test helper that brings in the shell.
#pragma once
#include "lab/lab.h"
#include "shell/shell.h"
