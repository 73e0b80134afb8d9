// A fixture of the include check: nothing to find here.
#pragma once
