/*
 * Ends a call by delivering its log to the host and then resetting the message context, the
 * indexes, the caches and the step registries. These outlive a call, so whatever keeps such state
 * between calls needs its reset in ClearTranslatorGlobals.
 */
#include "src/bdf/share/translator_globals.h"

#include <utility>

#include "host/io/message_inbox.h"
#include "src/bdf/share/geometry.h"
#include "src/bdf/share/lookup.h"
#include "src/bdf/share/mesh_lookup.h"
#include "src/bdf/share/messages.h"
#include "src/bdf/share/step_registry.h"
#include "src/bdf/share/topology.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

void HandMessagesToHost() {
  // Swapping in an empty list hands over each message once and starts the next call with an empty
  // log.
  const auto log = std::exchange(VmkTranslatorGlobal::GetMessageList(), {});
  std::vector<QxVmkMessage> messages;
  messages.reserve(log.size());
  for (const auto& message : log) {
    messages.push_back({message->GetLevel() == MessageLevel::Error, message->fromCode,
                        message->GetText(), message->cardName, message->cardId});
  }
  QxVmkDeliverMessages(std::move(messages));
}

}  // namespace

void ClearTranslatorGlobals() {
  HandMessagesToHost();
  VmkTranslatorGlobal::GetMessageContext() = {};
  ClearCsysTransformCache();
  ClearObjectIndex();
  ClearMeshIndex();
  GetElementTopologyCache() = {};
  ClearStepRegistries();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
