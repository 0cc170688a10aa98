// PARAM lines by the kind of their value.
#pragma once

#include <string_view>

#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline void WriteParamLineText(std::string_view name, std::string_view value) {
  QxBdfWriter::WriteParamText(name, value);
}

inline void WriteParamLineInt(std::string_view name, int value) {
  QxBdfWriter::WriteParamInt(name, value);
}

// The function, not the argument, picks the form: an int passed here becomes a double and is
// written as a real.
inline void WriteParamLineReal(std::string_view name, double value) {
  QxBdfWriter::WriteParamReal(name, value);
}

// Both numbers belong to one entry; the Rayleigh handlers pass 0.0 as the second.
inline void WriteParamLineRealPair(std::string_view name, double first, double second) {
  QxBdfWriter::WriteParamRealPair(name, first, second);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
