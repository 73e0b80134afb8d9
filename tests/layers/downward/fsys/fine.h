#pragma once
#include "base/ring_list.h"
#include "platform/platform.h"
