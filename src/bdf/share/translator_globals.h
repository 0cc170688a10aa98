// The end of a call: its messages go to the host, and nothing of it is left for the next.
#pragma once

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void ClearTranslatorGlobals();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
