#include "src/bdf/mesh/own_properties.h"

#include <utility>
#include <vector>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct OwnProperty {
  QxVmkDataMeshElementSet* set;
  std::size_t row;
  Owner<QxVmkDataProperty> property;
};

std::vector<OwnProperty> ownProperties;

}  // namespace

void GiveOwnProperty(QxVmkDataMeshElementSet& set, Owner<QxVmkDataProperty> property) {
  ownProperties.push_back({&set, set.GetIdGroup().Size() - 1, std::move(property)});
}

void AddOwnProperties(QxVmkDataObjectSet& model) {
  if (ownProperties.empty()) return;
  QxVmkNastranSubPartContext& context = SubPartContext();
  for (const auto* set : ObjectsOf<QxVmkDataMeshElementSet>(model)) {
    for (const int id : ToVector(set->GetPropertyGroup())) context.ReserveId(IdKind::Property, id);
  }
  for (const auto& [set, row, property] : ownProperties) {
    property->id = context.NextId(IdKind::Property);
    AddObject(model, category::kProperty, property.get());
    set->GetPropertyGroup().Set(row, property->id);
  }
}

void ClearOwnProperties() { ownProperties.clear(); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
