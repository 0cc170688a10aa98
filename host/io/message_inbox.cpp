#include "host/io/message_inbox.h"

#include <iterator>
#include <utility>

namespace KELVOR::ORBEX::VMK {
namespace {

std::vector<QxVmkMessage> inbox;

}  // namespace

void QxVmkDeliverMessages(std::vector<QxVmkMessage> messages) {
  inbox.insert(inbox.end(), std::make_move_iterator(messages.begin()),
               std::make_move_iterator(messages.end()));
}

std::vector<QxVmkMessage> QxVmkTakeMessages() { return std::exchange(inbox, {}); }

}  // namespace KELVOR::ORBEX::VMK
