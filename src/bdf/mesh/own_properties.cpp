#include "src/bdf/mesh/own_properties.h"

#include <vector>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/welds.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct OwnProperty {
  QxVmkDataMeshElementSet* set;
  std::size_t row;
  std::string_view card;
  ShellSection section;
  SectionDifferences differences;
};

std::vector<OwnProperty> ownProperties;

}  // namespace

void GiveOwnProperty(QxVmkDataMeshElementSet& set, std::string_view card,
                     const ShellSection& section, SectionDifferences differences) {
  ownProperties.push_back({&set, set.GetIdGroup().Size() - 1, card, section, differences});
}

void AddOwnProperties(QxVmkDataObjectSet& model) {
  if (ownProperties.empty()) return;
  QxVmkNastranSubPartContext& context = SubPartContext();
  for (const auto* set : ObjectsOf<QxVmkDataMeshElementSet>(model)) {
    for (const int id : ToVector(set->GetPropertyGroup())) context.ReserveId(IdKind::Property, id);
  }
  const std::set<int> patches = PatchPropertyIds(model);
  for (const auto& [set, row, card, section, differences] : ownProperties) {
    const int shared = set->GetPropertyGroup().Get(row, 0);
    if (patches.contains(shared)) {
      const MessageSubject subject(card, set->GetIdGroup().Get(row, 0));
      WarnOfLostSection("it must stay on its property, which a weld or fastener names",
                        differences);
    } else {
      const int own = context.NextId(IdKind::Property);
      DeriveShellPropertyForElement(model, shared, section, own);
      set->GetPropertyGroup().Set(row, own);
    }
  }
}

void ClearOwnProperties() { ownProperties.clear(); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
