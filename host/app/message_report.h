// The translator's messages as a user reads them: in words, with repeats folded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/io/message_inbox.h"

namespace bdfhost {

struct MessageReport {
  std::vector<std::string> lines;
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

MessageReport MakeMessageReport(KELVOR::ORBEX::VMK::QxVmkHeldMessages messages);

}  // namespace bdfhost
