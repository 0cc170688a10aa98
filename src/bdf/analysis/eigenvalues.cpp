#include "src/bdf/analysis/eigenvalues.h"

#include <algorithm>

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct EigenMethod {
  int numModes = 0;
  ModeRange range = ModeRange::Unset;
  double minFreq = 0.0;
  double maxFreq = 0.0;
  bool isBounded = false;  // a bound of 0 counts too: it shuts out negative buckling loads
  bool normalModes = false;
  EigenSolverType solverType = EigenSolverType::BlockLanczos;
};

QxVmkDataEigenSolverParam* EigenSolverOf(const QxVmkDataAnalysisStep& step) {
  return dynamic_cast<QxVmkDataEigenSolverParam*>(step.GetEigenSolverParam());
}

// The upper bound follows the lower one on every card.
EigenMethod ReadEigenMethod(const CardFields& fields, int lower, int count, int norm) {
  EigenMethod method = {.numModes = fields.Int(count),
                        .range = ModeRange::CountInRange,
                        .minFreq = fields.Real(lower),
                        .maxFreq = fields.Real(lower + 1),
                        .isBounded = !fields.IsBlank(lower) || !fields.IsBlank(lower + 1),
                        .normalModes = fields.Text(norm) == "MASS"};
  if (IsZero(method.minFreq) && IsZero(method.maxFreq)) {
    method.range = ModeRange::Count;
  } else if (method.numModes == 0) {
    method.range = ModeRange::AllInRange;
    method.numModes = 1;
  }
  if (fields.Text(norm) == "POINT") Warn("NORM = POINT is left out; the largest component is 1");
  return method;
}

bool ApplyEigenMethod(const QxVmkDataObjectSet& model, int sid, const EigenMethod& method) {
  auto steps = FindSelectingSteps(model, CaseKeyword::Method, sid);
  if (!steps) return false;
  // A METHOD above the subcases is inherited by the static ones too.
  const auto passedOver = std::erase_if(*steps, [](auto* step) { return !EigenSolverOf(*step); });
  if (passedOver > 0 && steps->empty()) return false;

  bool losesRange = false;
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
    }
    losesRange |= method.isBounded && method.range == ModeRange::Unset;
    EigenSolverOf(*step)->SetType(method.solverType);
  }
  if (losesRange) Warn("the range of eigenvalues is left out; only their number is kept");
  return true;
}

void WriteModesCard(int sid, const QxVmkDataFrequencyStepParam& modes, EigenSolverType solver) {
  const ModeRange range = modes.GetInterestRangeModes();
  const auto bound = [range](double value) {
    return range == ModeRange::Count ? 0.0 : std::max(value, 0.0);
  };
  const double lower = bound(modes.GetMinFrequency());
  const double upper = bound(modes.GetMaxFrequency());
  const int count = range == ModeRange::AllInRange ? 0 : modes.GetNumModes();
  const auto* options = modes.GetFreqOptions();
  const std::string_view norm = !options || options->GetCalculateNormalModes() ? "MASS" : "MAX";

  if (solver == EigenSolverType::BlockLanczos) {
    CardWriter card("EIGRL", DynamicBannerCount);
    card.Int(sid).RealOrBlank(lower).RealOrBlank(upper).IntOrBlank(count).Blank(3).Text(norm).End();
    return;
  }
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

}  // namespace

bool ReadCardEIGB(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, METHOD, L1, L2, NEP, NDP, NDN, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  WarnOfUnkeptFields(*fields, {{NDN, "the number of negative roots NDN"}});
  EigenMethod method = {.numModes = fields->Int(NDP), .isBounded = fields->AnyGiven(L1, 2)};
  if (method.isBounded && method.numModes == 0) method.numModes = 1;
  return ApplyEigenMethod(*model, fields->Int(SID), method);
}

bool ReadCardEIGR(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, METHOD, F1, F2, NE, ND, NORM, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  EigenMethod method = ReadEigenMethod(*fields, F1, ND, NORM);
  if (fields->Text(METHOD) == "LAN") {
    method.solverType = EigenSolverType::Lanczos;
  } else if (fields->Text(METHOD) == "INV") {
    method.solverType = EigenSolverType::InversePower;
    WarnOfUnkeptFields(*fields, {{NE, "the estimated number of roots NE"}});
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
  Warn(Message::EigrlFieldsUnused);
  return ApplyEigenMethod(*model, fields->Int(SID), ReadEigenMethod(*fields, V1, ND, NORM));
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
