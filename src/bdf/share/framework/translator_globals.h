// The end of a call: its messages go to the host, and nothing of it is left for the next.
#pragma once

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// False when there was not enough memory to hand over the messages.
bool ClearTranslatorGlobals() noexcept;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
