/*
 * Ends a call by emptying the caches, indexes and registries that its functions share, and then
 * handing its messages to the host.
 */
#include "src/bdf/share/framework/translator_globals.h"

#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/steps/step_registry.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

bool ClearTranslatorGlobals() noexcept {
  VmkTranslatorGlobal::GetMessageContext() = {};
  ClearCsysTransformCache();
  ClearObjectIndex();
  ClearMeshIndex();
  ClearElementTopologyCache();
  ClearStepRegistries();
  try {
    HandMessagesToHost();
    ForgetHandedMessages();
    return true;
  } catch (const std::bad_alloc&) {
    // Messages that could not be handed over are dropped as well, so that they do not turn up in
    // the next call.
    ForgetHandedMessages();
    return false;
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
