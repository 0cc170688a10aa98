#include "src/bdf/analysis/eigenvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/context/missing_cards.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct EigenMethod {
  int numModes = 0;
  ModeRange range = ModeRange::Unset;
  double minFreq = 0.0;
  double maxFreq = 0.0;
  bool isBounded = false;     // a bound of 0 counts too: it shuts out negative buckling loads
  bool countIsBlank = false;  // of a range, which then asks for all its roots
  bool normalModes = false;
  std::string_view norm;  // as the card gives it
  EigenSolverType solverType = EigenSolverType::BlockLanczos;
};

QxVmkDataEigenSolverParam* EigenSolverOf(const QxVmkDataAnalysisStep& step) {
  return dynamic_cast<QxVmkDataEigenSolverParam*>(step.GetEigenSolverParam());
}

constexpr double kNoBound = std::numeric_limits<double>::infinity();

// The number of vectors in a block of an EIGRL whose MAXSET is blank.
constexpr double kUsualBlockSize = 7.0;

// The upper bound follows the lower one on every card. A blank upper bound is none, and so is a
// blank lower one where `blankLower` says so: else it is 0.
EigenMethod ReadEigenMethod(const CardFields& fields, int lower, int count, int norm,
                            double blankLower = 0.0) {
  const int upper = lower + 1;
  EigenMethod method = {.numModes = fields.Int(count),
                        .range = ModeRange::CountInRange,
                        .minFreq = fields.RealOr(lower, blankLower),
                        .maxFreq = fields.RealOr(upper, kNoBound),
                        .isBounded = !fields.IsBlank(lower) || !fields.IsBlank(upper),
                        .normalModes = fields.Text(norm) == "MASS",
                        .norm = fields.Text(norm)};
  // Where a blank lower bound is 0, a given 0 bounds nothing either; a bound near 0 still does.
  const bool hasBounds = std::isinf(blankLower)
                             ? method.isBounded
                             : method.minFreq != 0.0 || fields.Real(upper) != 0.0;
  if (!hasBounds) {
    method.range = ModeRange::Count;
    method.minFreq = method.maxFreq = 0.0;
  } else if (method.numModes == 0) {
    method.range = ModeRange::AllInRange;
    method.numModes = 1;
    method.countIsBlank = true;
  }
  if (fields.Text(norm) == "POINT") Warn("NORM = POINT is left out; the largest component is 1");
  fields.WarnOfUnknownWord(norm, "NORM", {"MASS", "MAX", "POINT"}, "MAX");
  return method;
}

bool ApplyEigenMethod(const QxVmkDataObjectSet& model, int sid, const EigenMethod& method) {
  auto steps = FindSelectingSteps(model, CaseKeyword::Method, sid);
  if (!steps) return false;
  // A METHOD above the subcases is inherited by the static ones too.
  const auto passedOver = std::erase_if(*steps, [](auto* step) { return !EigenSolverOf(*step); });
  if (passedOver > 0 && steps->empty()) return false;

  bool losesRange = false;
  bool losesRoots = false;  // all those in the range, where no count is given
  bool losesNorm = false;
  for (const QxVmkDataAnalysisStep* step : *steps) {
    if (QxVmkDataFrequencyStepParam* modes = FrequencyParamOf(*step)) {
      modes->SetNumModes(method.numModes);
      modes->SetInterestRangeModes(method.range);
      modes->SetMinFrequency(method.minFreq);
      modes->SetMaxFrequency(method.maxFreq);
      modes->GetFreqOptions()->SetCalculateNormalModes(method.normalModes);
    } else if (auto* buckling = StepParamAs<QxVmkDataLinearBucklingStepParam>(*step)) {
      buckling->SetNumModes(method.numModes);
      losesRange |= method.isBounded;
      losesRoots |= method.countIsBlank;
      // A buckling step keeps no normalisation; its EIGRL is written with that of unit mass.
      losesNorm |= method.norm != "MASS" && method.norm != "POINT";
    }
    losesRange |= method.isBounded && method.range == ModeRange::Unset;
    EigenSolverOf(*step)->SetType(method.solverType);
  }
  if (losesRoots) {
    Warn("the range of eigenvalues is left out, and it gives no count; the step finds one mode");
  } else if (losesRange) {
    Warn("the range of eigenvalues is left out; only their number is kept");
  }
  if (losesNorm) {
    Warn("NORM = MAX is left out; the EIGRL of a buckling step scales its modes as NORM = MASS");
  }
  return true;
}

// EIGR searches from F1, which is 0 when blank, and cannot search below it.
void WriteCardEIGR(int sid, double lower, double upper, int count, std::string_view norm,
                   EigenSolverType solver) {
  // Inverse iteration searches between F1 and F2 and cannot run without them.
  bool isInverse = solver == EigenSolverType::InversePower;
  if (isInverse && upper <= lower) {
    WarnAbout("EIGR", sid,
              "INV needs a range of frequencies, which the step does not give; "
              "written with LAN");
    isInverse = false;
  }
  const std::string_view method = isInverse ? "INV" : "LAN";
  CardWriter card("EIGR", DynamicBannerCount);
  card.Int(sid).Text(method).RealOrBlank(lower).RealOrBlank(upper).Blank().IntOrBlank(count);
  card.Blank(2).Text(norm).End();
}

// A bound of 0 is written, for it shuts out the roots just below zero of a free structure.
void WriteBound(CardWriter& card, std::optional<double> bound) {
  if (bound) {
    card.Real(*bound);
  } else {
    card.Blank();
  }
}

void WriteModesCard(int sid, const QxVmkDataFrequencyStepParam& modes, EigenSolverType solver) {
  const ModeRange range = modes.GetInterestRangeModes();
  const auto bound = [range](double value) -> std::optional<double> {
    if (range == ModeRange::Count || !std::isfinite(value)) return std::nullopt;
    return value;
  };
  const std::optional<double> lower = bound(modes.GetMinFrequency());
  const std::optional<double> upper = bound(modes.GetMaxFrequency());
  const int count = range == ModeRange::AllInRange ? 0 : modes.GetNumModes();
  const auto* options = modes.GetFreqOptions();
  const std::string_view norm = !options || options->GetCalculateNormalModes() ? "MASS" : "MAX";

  if (solver == EigenSolverType::BlockLanczos) {
    CardWriter card("EIGRL", DynamicBannerCount);
    card.Int(sid);
    WriteBound(card, lower);
    WriteBound(card, upper);
    card.IntOrBlank(count).Blank(3).Text(norm).End();
    return;
  }
  WriteCardEIGR(sid, std::max(lower.value_or(0.0), 0.0), upper.value_or(0.0), count, norm, solver);
}

}  // namespace

bool ReadCardEIGB(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, METHOD, L1, L2, NEP, NDP, NDN, NORM = 9, kFieldCount = 8 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const auto takeInstead = [&] {
    return WhatRunsInstead(*model, CaseKeyword::Method, fields->Int(SID));
  };
  if (fields->IsBlank(NDP) && fields->Int(NEP) > 0) {
    RefuseForCount("its NEP of " + std::string(fields->Text(NEP)) +
                       " asks for three times as many roots, more than a card can hold",
                   takeInstead);
  }
  CheckPositiveCount(*fields, NDP, "NDP", takeInstead);
  WarnOfUnkeptFields(*fields, {{NDN, "the number of negative roots NDN"}});
  // The EIGRL that a buckling step is written with scales its modes in its own way.
  if (fields->Text(NORM) == "POINT") Warn("NORM = POINT is left out, with its G and C");
  fields->WarnOfUnknownWord(NORM, "NORM", {"MASS", "MAX", "POINT"}, "MAX");
  EigenMethod method = {.numModes = fields->Int(NDP),
                        .isBounded = fields->AnyGiven(L1, 2),
                        .norm = fields->Text(NORM)};
  if (method.isBounded && method.numModes == 0) {
    method.numModes = 1;
    method.countIsBlank = true;
  }
  return ApplyEigenMethod(*model, fields->Int(SID), method);
}

bool ReadCardEIGR(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, METHOD, F1, F2, NE, ND, NORM, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckPositiveCount(*fields, ND, "ND", [&] {
    return WhatRunsInstead(*model, CaseKeyword::Method, fields->Int(SID));
  });
  EigenMethod method = ReadEigenMethod(*fields, F1, ND, NORM);
  if (fields->Text(METHOD) == "LAN") {
    method.solverType = EigenSolverType::Lanczos;
  } else if (fields->Text(METHOD) == "INV") {
    method.solverType = EigenSolverType::InversePower;
    WarnOfUnkeptFields(*fields, {{NE, "the estimated number of roots NE"}});
    // Said here, of the deck's card, rather than of the one written under another id.
    if (fields->IsBlank(F2) || method.maxFreq <= method.minFreq) {
      Warn("INV needs a range of frequencies, and F2 is not above F1; read as LAN");
      method.solverType = EigenSolverType::Lanczos;
    }
  } else {
    method.solverType = EigenSolverType::Default;
    if (!fields->IsBlank(METHOD)) {
      Warn("only the methods LAN and INV are kept; METHOD becomes LAN");
    }
  }
  return ApplyEigenMethod(*model, fields->Int(SID), method);
}

bool ReadCardEIGRL(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, V1, V2, ND, MSGLVL, MAXSET, SHFSCL, NORM, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckPositiveCount(*fields, ND, "ND", [&] {
    return WhatRunsInstead(*model, CaseKeyword::Method, fields->Int(SID));
  });
  Warn(Message::EigrlFieldsUnused);
  // They steer the search, not the roots that it finds, but a solver's run and output follow them.
  WarnOfUnkeptFields(*fields, {{MSGLVL, "the diagnostic level MSGLVL"},
                               {MAXSET, "the block size MAXSET", kUsualBlockSize},
                               {SHFSCL, "the estimate of the first flexible mode SHFSCL"}});
  fields->WarnOfFieldsBehind(kFieldCount);
  return ApplyEigenMethod(*model, fields->Int(SID),
                          ReadEigenMethod(*fields, V1, ND, NORM, -kNoBound));
}

void WriteEigenCards(const QxVmkDataObjectSet& model) {
  for (const auto& [step, sid] : WrittenSelections(model, CaseKeyword::Method)) {
    if (const auto* buckling = StepParamAs<QxVmkDataLinearBucklingStepParam>(step)) {
      CardWriter card("EIGRL", DynamicBannerCount);
      card.Int(sid).Blank(2).IntOrBlank(buckling->GetNumModes()).Blank(4).End();
    } else if (const QxVmkDataFrequencyStepParam* modes = FrequencyParamOf(step)) {
      const QxVmkDataEigenSolverParam* solver = EigenSolverOf(step);
      WriteModesCard(sid, *modes, solver ? solver->GetType() : EigenSolverType::BlockLanczos);
    }
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
