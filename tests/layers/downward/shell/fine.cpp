#include "lab/lab.h"
#include "virus/desk.h"
#include "virus/observation.h"
