// The solutions and the case-control keywords that the translator knows.

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using enum CaseKeyword;

const std::map<int, SolutionKind> QxVmkNastranCaseControlTables::solKinds = {
    {101, SolutionKind::Statics},
    {103, SolutionKind::Modes},
    {105, SolutionKind::Buckling},
    {106, SolutionKind::NonlinearStatics},
    {107, SolutionKind::DirectComplexModes},
    {108, SolutionKind::DirectFrequency},
    {109, SolutionKind::DirectTransient},
    {110, SolutionKind::ModalComplexModes},
    {111, SolutionKind::ModalFrequency},
    {112, SolutionKind::ModalTransient},
    {129, SolutionKind::NonlinearTransient},
    {153, SolutionKind::SteadyHeat},
    {159, SolutionKind::TransientHeat},
    {400, SolutionKind::GeneralNonlinear},
};

// The subcase writer walks this map, so its lines come out in the order of the CaseKeyword values,
// not of the rows here, and a keyword without a row gets no line.
const std::map<CaseKeyword, std::string> QxVmkNastranCaseControlTables::keywordNames = {
    {Spc, "SPC"},
    {Mpc, "MPC"},
    {Load, "LOAD"},
    {Dload, "DLOAD"},
    {TemperatureLoad, "TEMPERATURE(LOAD)"},
    {TemperatureInitial, "TEMPERATURE(INITIAL)"},
    {Method, "METHOD"},
    {Statsub, "STATSUB"},
    {StatsubPreload, "STATSUB(PRELOAD)"},
    {StatsubBuckling, "STATSUB(BUCKLING)"},
    {Frequency, "FREQUENCY"},
    {Random, "RANDOM"},
    {Nlparm, "NLPARM"},
    {Ic, "IC"},
    {Tstep, "TSTEP"},
    {Sdamping, "SDAMPING"},
};

// Has to stay below keywordNames: both are filled at start-up in order of definition, and this one
// is built from the other.
const std::map<std::string, CaseKeyword> QxVmkNastranCaseControlTables::keywordIds = [] {
  // These spellings are for reading only; on export Method is written as METHOD and Tstep as
  // TSTEP.
  std::map<std::string, CaseKeyword> ids = {
      {"METHOD(STRUCTURE)", Method},
      {"SDAMPING(STRUCTURE)", Sdamping},
      {"TSTEPNL", Tstep},
  };
  // emplace would keep an alias from above if a name were spelled the same.
  for (const auto& [keyword, name] : keywordNames) ids.emplace(name, keyword);
  return ids;
}();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
