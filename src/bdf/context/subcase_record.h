// What one Nastran subcase selects in the case control.
#pragma once

#include <array>

#include "host/structural/step_params.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// In the order in which a SUBCASE block lists them.
enum class CaseKeyword {
  Spc,
  Mpc,
  Load,
  Dload,
  TemperatureLoad,
  TemperatureInitial,
  Method,
  Statsub,
  StatsubPreload,
  StatsubBuckling,
  Frequency,
  Random,
  Nlparm,
  Ic,
  Tstep,
  Sdamping,
};

struct SubcaseRecord {
  int& operator[](CaseKeyword keyword) { return values[Key(keyword)]; }
  int operator[](CaseKeyword keyword) const { return values[Key(keyword)]; }

  std::array<int, Key(CaseKeyword::Sdamping) + 1> values{};  // 0 selects nothing
  StepType analysisType = StepType::None;                    // of an ANALYSIS entry
  bool bucklesUnderStepBefore = false;  // its own sets only constrain the modes
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
