#include "tools/guards.h"

namespace quorix::tools {

// No guard can be resident and no signer has run yet.
bool Guards::StopperStops(const std::string&, fsys::SimDisk&, fsys::SimFile&) { return false; }
bool Guards::SelfCheckReportsChange(fsys::SimFile&) { return false; }

}  // namespace quorix::tools
