// Which load and constraint sets the case control selects for a step. It is written before their
// cards, so it has to foresee which of them there will be.

#include <algorithm>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

std::vector<int> LoadTypesOf(const QxVmkDataObjectSet& model, const QxVmkDataAnalysisStep& step) {
  const auto* set = step.GetLoadSet() == 0 ? nullptr : FindLoadSetById(model, step.GetLoadSet());
  return set ? set->GetLoadGroupDict().GetKeys() : std::vector<int>();
}

}  // namespace

int QxVmkNastranSubPartContext::GetSpcSetIdForCase(const QxVmkDataObjectSet&,
                                                   const QxVmkDataAnalysisStep& step) {
  return step.GetSpcSet();
}

int QxVmkNastranSubPartContext::GetMpcSetIdForCase(const QxVmkDataObjectSet&,
                                                   const QxVmkDataAnalysisStep& step) {
  return step.GetMpcSet();
}

int QxVmkNastranSubPartContext::GetDynamicLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                                           const QxVmkDataAnalysisStep& step) {
  return LoadTypesOf(model, step).empty() ? 0 : step.GetLoadSet();
}

int QxVmkNastranSubPartContext::GetStaticLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                                          const QxVmkDataAnalysisStep& step) {
  using enum LoadType;
  const std::vector<int> types = LoadTypesOf(model, step);
  bool hasStaticLoads = false;
  for (const int key : types) {
    const auto type = static_cast<LoadType>(key);
    // GRAV and ACCEL1 may not share their SID with other cards, so a LOAD card joins them.
    if ((type == Gravity || type == Acceleration) && types.size() > 1) {
      return GetOrAllocStaticLoadSetId(step.GetLoadSet());
    }
    hasStaticLoads |= type != Temperature && type != FaceConvection && type != FaceRadiation;
  }
  return hasStaticLoads ? step.GetLoadSet() : 0;
}

int QxVmkNastranSubPartContext::GetTemperatureLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                                               const QxVmkDataAnalysisStep& step) {
  const bool hasTemperatures =
      std::ranges::count(LoadTypesOf(model, step), Key(LoadType::Temperature)) > 0;
  return hasTemperatures ? GetOrAllocTemperatureLoadSetId(step.GetLoadSet()) : 0;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
