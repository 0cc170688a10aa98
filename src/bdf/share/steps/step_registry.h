// Which step of the model a Nastran subcase became, and which subcase a step is written as.
#pragma once

#include <compare>
#include <optional>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// A Nastran subcase number, and which of the steps that the subcase yields is meant.
struct SubcaseKey {
  int number = 0;
  int step = 1;

  auto operator<=>(const SubcaseKey&) const = default;
};

// A subcase of the model, and the place of a step in it, from 1.
struct StepRef {
  int subcaseId = 0;
  int stepNumber = 0;

  auto operator<=>(const StepRef&) const = default;
};

inline constexpr int kNewSubcase = 0;
inline constexpr int kNextStep = 0;

// Hands out the numbers that `place` leaves open. A key that is registered keeps its first place.
// The steps of a new subcase are numbered after those that the model holds under its id already.
void RegisterImportStep(SubcaseKey key, StepRef place, int heldSteps = 0);
int NextImportSubcaseId();
std::optional<StepRef> LookupImportStep(SubcaseKey key);
// The step at `gone` leaves its subcase, and the keys that named it name the step at `heir`. The
// steps after it in that subcase move up by one.
void DropImportStep(StepRef gone, StepRef heir);

// A step that is registered keeps its first key.
void RegisterExportStepMap(StepRef step, SubcaseKey key);
std::optional<SubcaseKey> LookupExportStepMap(StepRef step);

void ClearStepRegistries();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
