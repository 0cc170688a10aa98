#include "src/bdf/share/framework/translator_globals.h"

#include <utility>

#include "host/io/message_inbox.h"
#include "host/utility/system.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/steps/step_registry.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void HandMessagesToHost() {
  using namespace VmkTranslatorGlobal;
  auto log = std::exchange(GetMessageList(), {});
  if (log.empty()) return;
  std::vector<QxVmkMessage> messages;
  messages.reserve(log.size());
  for (auto& entry : log) {
    // Messages quote the deck, which may hold any bytes.
    const std::shared_ptr<UnitMessage> message = std::move(entry);
    messages.push_back({message->GetLevel() == MessageLevel::Error, message->fromCode,
                        System::Printable(message->GetText()), System::Printable(message->cardName),
                        System::Printable(message->cardId)});
  }
  QxVmkDeliverMessages(std::move(messages));
}

bool ClearTranslatorGlobals() noexcept {
  VmkTranslatorGlobal::GetMessageContext() = {};
  ClearCsysTransformCache();
  ClearObjectIndex();
  ClearMeshIndex();
  ClearElementTopologyCache();
  ClearStepRegistries();
  try {
    HandMessagesToHost();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
