#include "src/bdf/share/framework/base_translator.h"

#include <algorithm>

#include "host/data/mesh.h"
#include "host/structural/constraints.h"
#include "host/structural/loads.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Model = const QxVmkDataObjectSet;
using SubPart = QxVmkNastranFemSubPart;

// Tables of time and of frequency are both TABLED1 cards, which are written together, and with
// them a table that dynamic loads may need although the model has none.
bool CollectFunctionKinds(Model& model, SubPart& subPart) {
  for (const auto* function : ObjectsOf<QxVmkDataFunction>(model)) {
    const FunctionXType kind = GetFunctionKind(*function);
    subPart.AddExportKind(Key(kind == FunctionXType::Frequency ? FunctionXType::Time : kind));
  }
  subPart.AddExportKind(Key(FunctionXType::Time));
  return true;
}

bool CollectCsysKinds(Model& model, SubPart& subPart) {
  for (const QxVmkDataObject* system : ObjectsIn(model, category::kCoordinateSystem)) {
    const std::optional<CsysKind> kind = CsysKindOf(*system);
    if (!kind) {
      const MessageSubject subject("coordinate system", system->id);
      ReportError("its type is unknown");
      return false;
    }
    subPart.AddExportKind(Key(*kind));
  }
  return true;
}

bool CollectRegionKinds(Model& model, SubPart& subPart) {
  for (const auto* region : ObjectsOf<QxVmkDataRegion>(model)) {
    const RegionType type = region->GetRegionType();
    if (type < RegionType::Nodes || type > RegionType::Faces) {
      const MessageSubject subject("region", region->id);
      ReportError("its type is unknown");
      return false;
    }
    subPart.AddExportKind(Key(type));
  }
  return true;
}

// Also for a model without materials, since convection may need one.
bool CollectMaterialKinds(Model&, SubPart& subPart) {
  subPart.AddExportKind(kOnlyKind);
  return true;
}

bool CollectAnalysisStepKinds(Model&, SubPart& subPart) {
  subPart.AddExportKind(Key(AnalysisPass::SolutionControl));
  subPart.AddExportKind(Key(AnalysisPass::Cards));
  return true;
}

bool CollectNodeSetKinds(Model& model, SubPart& subPart) {
  if (!ObjectsIn(model, category::kNodeSet).empty()) subPart.AddExportKind(kOnlyKind);
  return true;
}

bool CollectElementSetKinds(Model& model, SubPart& subPart) {
  for (const auto* set : ObjectsOf<QxVmkDataMeshElementSet>(model)) {
    subPart.AddExportKind(Key(set->GetType()));
  }
  return true;
}

bool CollectPropertyKinds(Model& model, SubPart& subPart) {
  for (const QxVmkDataObject* property : ObjectsIn(model, category::kProperty)) {
    subPart.AddExportKind(Key(GetPropertyTypeId(property)));
  }
  return true;
}

bool CollectConstraintKinds(Model& model, SubPart& subPart) {
  for (const auto* set : ObjectsOf<QxVmkDataConstrainSet>(model)) {
    for (const QxVmkDataObject* constraint : GetGroupObjects(set->GetConstrainGroup())) {
      if (dynamic_cast<const QxVmkDataSinglePointConstrain*>(constraint)) {
        subPart.AddExportKind(Key(ConstraintKind::SinglePoint));
      } else if (dynamic_cast<const QxVmkDataMultiPointConstrain*>(constraint)) {
        subPart.AddExportKind(Key(ConstraintKind::MultiPoint));
      }
    }
  }
  return true;
}

// By the steps that use the sets, in the order that the deck written from the model keeps, and only
// then by the order in which the sets were made: a deck that was read gave a set made for one of
// its steps a later place than a deck that selects it.
bool CollectLoadKinds(Model& model, SubPart& subPart) {
  const auto add = [&subPart](const QxVmkDataLoadSet& set) {
    for (const int loadType : set.GetLoadGroupDict().GetKeys()) subPart.AddExportKind(loadType);
  };
  for (const auto& [place, step] : StepsInWrittenOrder(model)) {
    if (const QxVmkDataLoadSet* set = FindLoadSetById(model, step->GetLoadSet())) add(*set);
  }
  for (const auto* set : ObjectsOf<QxVmkDataLoadSet>(model)) add(*set);
  subPart.AddExportKind(Key(LoadType::Combination));
  return true;
}

struct Classifier {
  Category category;
  bool (*collect)(Model&, SubPart&);
};

constexpr Classifier kClassifiers[] = {
    {Category::Function, CollectFunctionKinds},
    {Category::CoordinateSystem, CollectCsysKinds},
    {Category::Region, CollectRegionKinds},
    {Category::Material, CollectMaterialKinds},
    {Category::AnalysisStep, CollectAnalysisStepKinds},
    {Category::Node, CollectNodeSetKinds},
    {Category::Element, CollectElementSetKinds},
    {Category::Property, CollectPropertyKinds},
    {Category::Constraint, CollectConstraintKinds},
    {Category::Load, CollectLoadKinds},
};

}  // namespace

QxVmkNastranFemSubPart& QxVmkBaseTranslator::SubPartOf(Category category) const {
  return *subParts.at(categorySlots.at(category));
}

bool QxVmkBaseTranslator::CollectExportKinds() {
  return std::ranges::all_of(kClassifiers, [this](const Classifier& classifier) {
    return classifier.collect(*objectSet, SubPartOf(classifier.category));
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
