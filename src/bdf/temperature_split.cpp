#include "src/bdf/temperature_split.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "src/bdf/share/load_entries.h"
#include "src/bdf/share/lookup.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

void SplitGroup(QxVmkDataLoadGroup& group) {
  const QxVmkGroupPointer loads = group.GetLoadGroup();
  const auto* load = dynamic_cast<QxVmkDataTemperatureLoad*>(loads.Get(0, nullptr));
  const QxVmkDataFemDynamic* dynamic = load && loads.Size() == 1 ? load->GetFemDynamic() : nullptr;
  if (!dynamic || !dynamic->GetFem()) return;
  const std::vector<int> ids = ToVector(dynamic->GetFem()->GetIdGroup());
  const std::vector<double> temperatures = ToVector(dynamic->GetFem()->GetValueDoubleGroup());
  std::vector<int> functions = ToVector(dynamic->GetMagnitudeFunctionGroup());
  if (functions.empty()) functions.resize(ids.size());
  if (temperatures.size() != ids.size() || functions.size() != ids.size()) return;
  // What is not a number has no place in the order.
  if (std::ranges::any_of(temperatures, [](double value) { return std::isnan(value); })) return;

  std::map<std::pair<int, double>, Owner<QxVmkDataTemperatureLoad>> parts;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    auto& part = parts[{functions[i], temperatures[i]}];
    if (!part) {
      part = QxVmkDataTemperatureLoad::New("TH temperature load");
      part->SetTypeId(LoadType::Temperature);
    }
    part->GetFemDynamic()->GetFem()->GetIdGroup().PushBack(ids[i]);
    part->GetFemDynamic()->GetFem()->GetValueDoubleGroup().PushBack(temperatures[i]);
    part->GetFemDynamic()->GetMagnitudeFunctionGroup().PushBack(functions[i]);
  }
  group.SetLoadGroup({});
  for (const auto& [key, part] : parts) loads.PushBack(part.get());
}

}  // namespace

void SplitTemperatureLoads(const QxVmkDataObjectSet& model) {
  for (const auto* set : ObjectsOf<QxVmkDataLoadSet>(model)) {
    if (auto* group = GetLoadGroupOfType(*set, LoadType::Temperature)) SplitGroup(*group);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
