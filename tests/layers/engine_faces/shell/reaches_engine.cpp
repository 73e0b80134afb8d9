// A shell that reaches past the engine's desk into the engine: the build must refuse it.
#include "virus/desk.h"
#include "virus/engine.h"
