/*
 * Adds rows to the model's element sets and walks them again for writing. A set keeps one type of
 * element in parallel groups of ids, values, properties and options, matched by row number, so an
 * append has to keep the groups in step. ForEachElement checks the lengths of ids, values and
 * properties before it cuts a set back into rows.
 */
#include "src/bdf/mesh/element_store.h"

#include <vector>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr int kDefaultPropertyId = 1;

bool IsElementPropertyGroupValid(const QxVmkDataMeshElementSet& set) {
  const std::size_t properties = set.GetPropertyGroup().Size();
  return properties == 0 || properties >= set.GetIdGroup().Size();
}

}  // namespace

QxVmkDataMeshElementSet& AppendElementRow(QxVmkDataObjectSet& model, ElementType type,
                                          const NewElement& element) {
  if (FindElement(model, element.id)) Warn("another element has this id");
  QxVmkDataMeshElementSet& set = GetOrCreateMeshElementSet(model, type);
  // The count holds for the whole set, so elements of one type must all come with the same number
  // of values; a different one would shift the rows.
  set.SetNNodes(static_cast<int>(element.values.size()));
  const std::size_t row = set.GetIdGroup().Size();
  set.InsertIdIndexDict(element.id, static_cast<int>(row));
  set.GetIdGroup().PushBack(element.id);
  Append(set.GetValueGroup(), element.values);
  if (element.propertyId) set.GetPropertyGroup().PushBack(*element.propertyId);
  const QxVmkGroupInt32 options = set.GetOptionGroup();
  // The first option in a set may arrive after rows that had none, so those are filled with 0
  // first: at row 3 the group becomes 0, 0, 0 and then the new id. From then on each row adds an
  // entry.
  if (element.optionId && options.Size() == 0) options.Set(std::vector<int>(row));
  if (element.optionId || options.Size() > 0) options.PushBack(element.optionId.value_or(0));
  return set;
}

QxVmkDataMeshElementSet& AppendElement(QxVmkDataObjectSet& model, ElementType type,
                                       const NewElement& element) {
  RegisterElementTopology(element.values, element.id);
  return AppendElementRow(model, type, element);
}

int CreateNodeRegion(QxVmkDataObjectSet& model, std::span<const int> nodeIds) {
  auto& region =
      CreateObject<QxVmkDataRegion>(model, "default", SubPartContext().NextId(IdKind::Region));
  region.SetRegionType(RegionType::Nodes);
  region.SetNId(1);
  Append(region.GetIdGroup(), nodeIds);
  return region.id;
}

int GetElementPropertyId(const QxVmkDataMeshElementSet& set, std::size_t row) {
  const QxVmkGroupInt32 ids = set.GetPropertyGroup();
  // A row past the end or a negative id gives 1, while a stored 0 is kept: for the group 5, 0, -1,
  // rows 0 to 3 give 5, 0, 1 and 1.
  const int id = ids.Get(row, 0);
  return row >= ids.Size() || id < 0 ? kDefaultPropertyId : id;
}

void RefuseElement(const ElementRow& element, const std::string& reason) {
  const MessageSubject subject("element", element.id);
  ThrowError(reason);
}

bool ForEachElement(const QxVmkDataObjectSet& model, ElementType type, int valuesPerElement,
                    const std::function<bool(const ElementRow&)>& write) {
  for (const auto* set : ObjectsOf<QxVmkDataMeshElementSet>(model)) {
    if (set->GetType() != type) continue;
    const QxVmkGroupInt32 ids = set->GetIdGroup();
    const std::vector<int> values = ToVector(set->GetValueGroup());
    // Four elements with eight nodes need 32 values; extra ones are let through. Sets that were
    // walked earlier stay written.
    if (values.size() < ids.Size() * valuesPerElement || !IsElementPropertyGroupValid(*set)) {
      return false;
    }
    for (std::size_t row = 0; row < ids.Size(); ++row) {
      if (!write({ids.Get(row, 0), GetElementPropertyId(*set, row),
                  std::span(values).subspan(row * valuesPerElement, valuesPerElement),
                  OptionIdOf(*set, row)})) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
