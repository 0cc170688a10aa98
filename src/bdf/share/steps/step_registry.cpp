/*
 * Keeps two maps, one from deck subcases to model steps for import and one the other way for
 * export, plus a step count for each imported subcase. The counts give out new numbers, and both
 * maps last until ClearStepRegistries.
 */
#include "src/bdf/share/steps/step_registry.h"

#include <map>
#include <vector>

#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct StepRegistry {
  std::vector<int> stepCounts;  // by subcase, in the order they were made
  std::map<SubcaseKey, StepRef> steps;
};

StepRegistry ImportStepRegistry;
std::map<StepRef, SubcaseKey> ExportStepMap;

template <class From, class To>
std::optional<To> Lookup(const std::map<From, To>& map, From key) {
  const auto found = map.find(key);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void RegisterImportStep(SubcaseKey key, StepRef place, int heldSteps) {
  std::vector<int>& counts = ImportStepRegistry.stepCounts;
  if (place.subcaseId == kNewSubcase) {
    place = {NextImportSubcaseId(), heldSteps + 1};
    // The count starts at the step's own number: with 2 steps held, this step is 3 and the next
    // one asked for is 4.
    counts.push_back(place.stepNumber);
  } else if (place.subcaseId < 0 || place.subcaseId > std::ssize(counts)) {
    ThrowError(Message::MissingSubcase);
  } else if (place.stepNumber == kNextStep) {
    place.stepNumber = ++counts[place.subcaseId - 1];
  }
  ImportStepRegistry.steps.try_emplace(key, place);
}

int NextImportSubcaseId() { return static_cast<int>(ImportStepRegistry.stepCounts.size()) + 1; }

std::optional<StepRef> LookupImportStep(SubcaseKey key) {
  return Lookup(ImportStepRegistry.steps, key);
}

void DropImportStep(StepRef gone, StepRef heir) {
  for (auto& [key, place] : ImportStepRegistry.steps) {
    // The heir is named by its number before the drop, so this comes before the shift: with {1, 2}
    // gone and {1, 3} as heir, the key moves to {1, 3} and then down to {1, 2}.
    if (place == gone) place = heir;
    if (place.subcaseId == gone.subcaseId && place.stepNumber > gone.stepNumber) --place.stepNumber;
  }
  --ImportStepRegistry.stepCounts.at(gone.subcaseId - 1);
}

void RegisterExportStepMap(StepRef step, SubcaseKey key) { ExportStepMap.try_emplace(step, key); }

std::optional<SubcaseKey> LookupExportStepMap(StepRef step) { return Lookup(ExportStepMap, step); }

void ClearStepRegistries() {
  ImportStepRegistry = {};
  ExportStepMap.clear();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
