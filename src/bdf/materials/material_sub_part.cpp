#include "src/bdf/materials/material_sub_part.h"

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/heat_exchange.h"
#include "src/bdf/materials/factor_tables.h"
#include "src/bdf/materials/isotropic_materials.h"
#include "src/bdf/materials/material_store.h"
#include "src/bdf/materials/nonlinear_materials.h"
#include "src/bdf/materials/orthotropic_materials.h"
#include "src/bdf/share/framework/base_translator.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// A convection whose coefficient no material has gets a MAT4 of its own among the others, where
// the deck read again has it.
bool WriteConvectionMaterials(const QxVmkDataObjectSet& model) {
  for (const auto& [id, coefficient] : MakeConvectionMaterials(model)) {
    WriteConvectionMAT4(id, coefficient);
  }
  return true;
}

bool WriteMaterialCards(QxVmkDataObjectSet* model) {
  const bool complete = WriteCardMAT1(model) && WriteCardMAT4(model) &&
                        WriteConvectionMaterials(*model) && WriteCardMAT8(model) &&
                        WriteCardMATT1(model) && WriteCardMATT4(model) && WriteCardMATS1(model);
  WarnOfUnwrittenValues(*model);
  return complete;
}

}  // namespace

QxVmkNastranMatFemSubPart::QxVmkNastranMatFemSubPart() : QxVmkNastranFemSubPart("material kind") {
  SubPartContext().RegisterIdCounter(IdKind::Material, &idCounter);
  importers = {
      {"MAT1", ReadCardMAT1},   {"MAT4", ReadCardMAT4},   {"MAT8", ReadCardMAT8},
      {"MATS1", ReadCardMATS1}, {"MATT1", ReadCardMATT1}, {"MATT4", ReadCardMATT4},
  };
  afterLastCard = [](QxVmkDataObjectSet& model) {
    // In this order, since a density table holds factors of the MAT1's density.
    ScaleFactorTables(model);
    SettleSharedDensities(model);
  };
  exporters = {{kOnlyKind, WriteMaterialCards}};
}

QxVmkNastranMatFemSubPart::~QxVmkNastranMatFemSubPart() {
  MaterialBannerCount.Reset();
  ClearMaterialStore();
  ClearSharedDensities();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
