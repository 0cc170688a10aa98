// What the cards that configure steps share: finding their steps, and their sections of the deck.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "src/bdf/context/subcase_record.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter DynamicBannerCount("DYNAMIC");
inline SectionCounter TimeStepBannerCount("TIME STEP");
inline SectionCounter InitialTemperatureBannerCount("INITIAL TEMPERATURE");

using SelectingSteps = std::vector<QxVmkDataAnalysisStep*>;

// The steps that select the card, each with a step parameter; warns when there is none. No list at
// all, which refuses the card, when the model lacks one of them.
std::optional<SelectingSteps> FindSelectingSteps(const QxVmkDataObjectSet& model,
                                                 CaseKeyword keyword, int sid);

// A field that the model has no place for.
struct UnkeptField {
  std::size_t index;
  std::string_view name;
  double usual = 0.0;  // what a solver takes for a blank
};

void WarnOfUnkeptFields(const CardFields& fields, std::initializer_list<UnkeptField> unkept);

// A count that no card of the written deck can hold, nor a solver get through, refuses the card
// before it overflows what is worked out from it. The steps that select it are given `takeInstead`,
// which says what they run in its place.
using TakeInstead = std::function<std::optional<std::string>()>;
void CheckCount(const CardFields& fields, std::size_t index, std::string_view name,
                const TakeInstead& takeInstead);
// The same for a count that must be above 0 where it is given, as solvers refuse one below 1.
void CheckPositiveCount(const CardFields& fields, std::size_t index, std::string_view name,
                        const TakeInstead& takeInstead);
// The same for a time step DT of 0 or below, where it is given; solvers refuse one.
void CheckTimeStep(const CardFields& fields, std::size_t index, const TakeInstead& takeInstead);
// Refuses the card for a count, with `why` and what runs in its place.
[[noreturn]] void RefuseForCount(std::string why, const TakeInstead& takeInstead);

void SetFixedIncrement(QxVmkDataTimeStepIncrement& increment, double size);

// A TSTEP or TSTEPNL counts its steps from time 0, so a later start has no place on the card.
void WarnOfStartTime(std::string_view card, int sid, const QxVmkDataTimeStepIncrement& increment);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
