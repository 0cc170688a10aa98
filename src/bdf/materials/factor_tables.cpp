/*
 * Turns the factors in TABLEM2 tables into property values by multiplying them with the constant
 * of each material value that uses the table. ScaleFactorTables walks the material values, and
 * ScaledTableId finds or makes one table for each pair of table id and constant, so equal
 * constants share a table. It must run once, since a second run would take the scaled values for
 * factors.
 */
#include "src/bdf/materials/factor_tables.h"

#include <map>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/materials/material_store.h"
#include "src/bdf/share/lookup/functions.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct FactorTable {
  // The unscaled values, kept because the first constant overwrites the function itself.
  Table factors;
  std::map<double, int> idByConstant;
};

// A modulus that MAT1 leaves blank follows from the other, and a blank HGEN is 1.
double ConstantOf(const QxVmkDataMaterial& material, MaterialSlot slot) {
  const auto number = [&material](MaterialSlot of) { return ConstantOrZero(material, of); };
  if (slot.key == MaterialValueKey::HeatGeneration && IsOnlyTable(material, slot)) return 1.0;
  if (!IsZero(number(slot))) return number(slot);
  // E = 2 G (1 + NU): with NU 0.3 the ratio is 2.6, so an E of 208 gives a G of 80. A NU of -1
  // makes it 0, hence the test before the division.
  const double ratio = 2.0 * (1.0 + number(kPoissonRatio));
  if (slot.key == kElasticModulus.key) return number(kShearModulus) * ratio;
  if (slot.key == kShearModulus.key && ratio != 0.0) return number(kElasticModulus) / ratio;
  return 0.0;
}

Table Scaled(Table table, double constant) {
  for (TablePoint& point : table.points) point.y *= constant;
  return table;
}

void SetFunctionYValues(QxVmkDataFunction& function, const Table& table) {
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    function.GetYDataGroup().Set(i, table.points[i].y);
  }
}

// 0 when there is no room for another copy.
int ScaledTableId(QxVmkDataObjectSet& model, int id, FactorTable& table, double constant) {
  if (const auto known = table.idByConstant.find(constant); known != table.idByConstant.end()) {
    return known->second;
  }
  if (table.idByConstant.empty()) {
    QxVmkDataFunction& function = *FindFunctionById(model, id);
    // Must be read before the next line overwrites it. Factors 1 and 2 with constants 10 and 5
    // leave 10 and 20 here, and 5 and 10 in a copy.
    table.factors = TableOf(function);
    SetFunctionYValues(function, Scaled(table.factors, constant));
  } else {
    // The 0 is not remembered, so the next value with this constant asks for room again.
    if (!SubPartContext().MayCopyTablePoints(table.factors.points.size())) return 0;
    id = SubPartContext().NextId(IdKind::Function);
    CreateTableFunction(model, id, Scaled(table.factors, constant));
  }
  return table.idByConstant[constant] = id;
}

// Heat solvers multiply even a TABLEM1 by the constant of the MAT4, so only one of the two may hold
// the size. The film coefficient keeps its constant, which convection loads take.
bool KeepsFactors(MaterialSlot slot) { return slot.key == MaterialValueKey::ConvectionCoefficient; }

bool GivesUpConstant(MaterialSlot slot) {
  return slot.set == MaterialValueSetType::IsotropicThermal && !KeepsFactors(slot);
}

}  // namespace

void ScaleFactorTables(QxVmkDataObjectSet& model) {
  std::map<int, FactorTable> tables;
  for (const auto* material : ObjectsOf<QxVmkDataMaterial>(model)) {
    for (const MaterialSlot slot : SlotsOf(*material)) {
      QxVmkDataMaterialValue& value = *FindMaterialValue(*material, slot);
      const int id = value.GetFunctionValue();
      if (id == 0 || !SubPartContext().factorTableIds.contains(id)) continue;
      const double constant = KeepsFactors(slot) ? 1.0 : ConstantOf(*material, slot);
      value.SetFunctionValue(ScaledTableId(model, id, tables[id], constant));
      if (value.GetFunctionValue() == 0) {
        WarnAbout("TABLEM2", id, "it serves too many constants; some of them lose the table");
      } else if (GivesUpConstant(slot)) {
        value.SetDigitType(false);
      }
    }
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
