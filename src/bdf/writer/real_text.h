// A real squeezed into eight characters.
#pragma once

#include <string>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The digits of printf's %g at that precision, with a point, without a leading zero and without the
// exponent's letter. What does not fit is cut off, not rounded; below 1e-3 an exponent is taken
// where it saves a digit. The value must be finite.
std::string RealText(double value, int precision);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
