// The translator's messages as a user reads them: in words, with repeats folded.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/io/message_inbox.h"

namespace bdfhost {

struct MessageReport {
  std::vector<std::string> lines;
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

// With `say`, each line goes there as it is made, and none is kept: a deck may give a message of
// its own for each of a million cards.
MessageReport MakeMessageReport(KELVOR::ORBEX::VMK::QxVmkHeldMessages messages,
                                const std::function<void(const std::string&)>& say = {});

}  // namespace bdfhost
