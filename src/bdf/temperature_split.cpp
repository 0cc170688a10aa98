/*
 * Replaces the single temperature load of a load group by several, one for each pair of magnitude
 * function and temperature. The lists of the old load are copied and checked first, then sorted
 * into a map whose entries become the new loads. A group that fails a check is not touched.
 */
#include "src/bdf/temperature_split.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "src/bdf/share/entries/load_entries.h"
#include "src/bdf/share/lookup/lookup.h"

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
  // Without a list of functions each grid gets 0, so the temperature alone decides the split.
  if (functions.empty()) functions.resize(ids.size());
  if (temperatures.size() != ids.size() || functions.size() != ids.size()) return;
  // What is not a number has no place in the order.
  if (std::ranges::any_of(temperatures, [](double value) { return std::isnan(value); })) return;

  // Grids 1, 2, 3 at 20, 100, 20 without functions give two entries: 20 with grids 1 and 3, and
  // 100 with grid 2. The map orders them by function, then by temperature.
  std::map<std::pair<int, double>, std::vector<int>> gridsOfPart;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    gridsOfPart[{functions[i], temperatures[i]}].push_back(ids[i]);
  }

  std::vector<QxVmkDataObject*> parts;
  for (const auto& [key, grids] : gridsOfPart) {
    auto* part = QxVmkDataTemperatureLoad::New("TH temperature load");
    parts.push_back(part);
    part->SetTypeId(LoadType::Temperature);
    QxVmkDataFemDynamic& own = *part->GetFemDynamic();
    own.SetDomainDependent(1);
    own.GetFem()->SetNValues(1);
    // The lists of a load run in parallel, so the shared function and temperature are repeated for
    // each grid.
    own.SetMagnitudeFunctionGroup(std::vector(grids.size(), key.first));
    own.GetFem()->SetIdGroup(grids);
    own.GetFem()->SetValueDoubleGroup(std::vector(grids.size(), key.second));
  }
  group.SetLoadGroup(parts);
}

}  // namespace

void SplitTemperatureLoads(const QxVmkDataObjectSet& model) {
  for (const auto* set : ObjectsOf<QxVmkDataLoadSet>(model)) {
    if (auto* group = GetLoadGroupOfType(*set, LoadType::Temperature)) SplitGroup(*group);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
