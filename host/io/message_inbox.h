// How a translator's messages reach the host.
#pragma once

#include <string>
#include <vector>

namespace KELVOR::ORBEX::VMK {

struct QxVmkMessage {
  bool isError = false;
  bool fromCode = false;  // `text` is a message code in decimal
  std::string text;
  std::string cardName;
  std::string cardId;
};

// Called by a translator at the end of a call.
void QxVmkDeliverMessages(std::vector<QxVmkMessage> messages);

// Called by the host: all that was delivered since it last asked.
std::vector<QxVmkMessage> QxVmkTakeMessages();

}  // namespace KELVOR::ORBEX::VMK
