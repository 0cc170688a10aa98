/*
 * Finds the steps that select a card through the subcase records in the shared context, and checks
 * the card's counts and time step before they are used. A check that fails goes through
 * RefuseForCount, which throws, so the caller's remaining lines run only for a card that passed.
 * Fields that cannot be kept only give a warning.
 */
#include "src/bdf/analysis/step_cards.h"

#include <algorithm>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/real_text.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

bool HasInvalidStepReference(const QxVmkDataObjectSet& model, const std::vector<StepRef>& places) {
  return std::ranges::any_of(places, [&model](StepRef place) {
    const QxVmkDataAnalysisStep* step = FindStep(model, place);
    return !step || !StepParamOf(*step);
  });
}

}  // namespace

std::optional<SelectingSteps> FindSelectingSteps(const QxVmkDataObjectSet& model,
                                                 CaseKeyword keyword, int sid) {
  const std::vector<StepRef> places = SubPartContext().FindSubcasesByKeyword(keyword, sid);
  // An empty list holds no invalid place, so a card that nothing selects gets the warning and an
  // empty result; a single bad place among several refuses the card.
  if (HasInvalidStepReference(model, places)) return std::nullopt;
  if (places.empty()) Warn("no analysis step selects it; left out");
  SelectingSteps steps;
  for (const StepRef place : places) steps.push_back(FindStep(model, place));
  return steps;
}

void WarnOfUnkeptFields(const CardFields& fields, std::initializer_list<UnkeptField> unkept) {
  for (const auto& [index, name, usual] : unkept) {
    // With a usual value of 1, a blank or a 1 passes silently and a 5 is reported.
    if (fields.AnyGiven(index) && !IsZero(fields.Real(index) - usual)) {
      Warn(std::string(name) + " is left out");
    }
  }
}

void CheckCount(const CardFields& fields, std::size_t index, std::string_view name,
                const TakeInstead& takeInstead) {
  if (fields.Int(index) <= kLargestFieldInt) return;
  RefuseForCount("its " + std::string(name) + " of " + std::string(fields.Text(index)) +
                     " is more than a card can hold",
                 takeInstead);
}

void CheckPositiveCount(const CardFields& fields, std::size_t index, std::string_view name,
                        const TakeInstead& takeInstead) {
  // A blank takes the count that the card gives by default.
  if (!fields.Text(index).empty() && fields.Int(index) < 1) {
    RefuseForCount(
        "its " + std::string(name) + " of " + std::string(fields.Text(index)) + " is no count",
        takeInstead);
  }
  CheckCount(fields, index, name, takeInstead);
}

void RefuseForCount(std::string why, const TakeInstead& takeInstead) {
  why += "; card left out";
  // Called only once the card is refused, because it changes what the selecting steps run.
  if (const std::optional<std::string> instead = takeInstead())
    why += ", and in its place " + *instead;
  ThrowError(why);
}

void CheckTimeStep(const CardFields& fields, std::size_t index, const TakeInstead& takeInstead) {
  const std::string_view text = fields.Text(index);
  // A blank passes, so a card that cannot do without DT has to test for that itself.
  if (text.empty() || fields.Real(index) > 0.0) return;
  RefuseForCount("its DT of " + std::string(text) + " is no time step", takeInstead);
}

void SetFixedIncrement(QxVmkDataTimeStepIncrement& increment, double size) {
  // Equal limits leave the increment no room to vary.
  increment.SetInitIncrement(size);
  increment.SetMaxIncrement(size);
  increment.SetMinIncrement(size);
}

void WarnOfStartTime(std::string_view card, int sid, const QxVmkDataTimeStepIncrement& increment) {
  const double start = increment.GetStartTime();
  if (IsZero(start)) return;
  WarnAbout(card, sid, "its steps start at time 0, not at the start time " + RealText(start, 7));
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
