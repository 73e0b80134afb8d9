// The resident guards and the program-start checks.
#include "tools/tools.h"

namespace quorix::tools {

// No guard can be resident and no signer has run yet.
bool Tools::StopperStops(const std::string&, fsys::SimDisk&, fsys::SimFile&) { return false; }
bool Tools::SelfCheckReportsChange(fsys::SimFile&) { return false; }
bool Tools::WatchCheck(fsys::WriteKind, const std::string&) { return false; }

}  // namespace quorix::tools
