// How every material card gets into the model, and how writers take its values out again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/function.h"
#include "src/bdf/context/deck_tables.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/material_values.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter MaterialBannerCount("MATERIAL");

// Fields of a card that follow one another.
using MaterialSlots = std::span<const MaterialSlot>;

inline constexpr MaterialSlot kDensity = {MaterialValueSetType::Density,
                                          MaterialValueKey::MassDensity};
inline constexpr MaterialSlot kDamping = {MaterialValueSetType::StructuralDamping,
                                          MaterialValueKey::DampingCoefficient};
inline constexpr MaterialSlot kElasticModulus = {MaterialValueSetType::IsotropicElastic,
                                                 MaterialValueKey::ElasticModulusX};
inline constexpr MaterialSlot kShearModulus = {MaterialValueSetType::IsotropicElastic,
                                               MaterialValueKey::ShearModulusXY};
inline constexpr MaterialSlot kPoissonRatio = {MaterialValueSetType::IsotropicElastic,
                                               MaterialValueKey::PoissonRatioXY};

// The material of the card's MID, which is in the model at once, so check the card first. Throws
// for a second card of one name and MID.
QxVmkDataMaterial& FindOrCreateMaterial(QxVmkDataObjectSet& model, const CardFields& card,
                                        const std::string& typeName);
bool WasCardRead(std::string_view name, int mid);

inline QxVmkDataMaterialValueSet* CreateMaterialValueSet(QxVmkDataMaterial& material,
                                                         MaterialValueSetType type) {
  return AddMaterialValueSet(material, type);
}

// Null, with a warning, for a key that the host has no name for. A table stays attached.
QxVmkDataMaterialValue* SetMaterialNumberValue(QxVmkDataMaterialValueSet& set, MaterialValueKey key,
                                               double number);

// A zero is stored only where it does not mean the same as no value, or where the card says that
// it does not.
void SetMaterialValue(QxVmkDataObjectSet& model, int mid, double number, MaterialSlot slot,
                      bool keepsZero = false);
void SetMaterialValues(QxVmkDataObjectSet& model, int mid, const CardFields& card,
                       std::size_t first, MaterialSlots slots);

void SetHardeningRule(QxVmkDataObjectSet& model, int mid, MaterialValueSetType type,
                      HardeningRule rule);

// The id of the function that a card names; 0 for none. A missing table gets a warning and keeps
// its id, as another file may hold it. None when that id stands for some other table.
std::optional<int> FindMaterialTable(const QxVmkDataObjectSet& model, TableFamily family,
                                     int tableId);

// A value that has a table and no constant, as when its field is blank.
bool IsOnlyTable(const QxVmkDataMaterial& material, MaterialSlot slot);
double ConstantOrZero(const QxVmkDataMaterial& material, MaterialSlot slot);

bool HoldsAny(const QxVmkDataMaterial& material, MaterialSlots slots);

// The real fields of a card; none for a blank one.
using Constants = std::vector<std::optional<double>>;
void WriteConstants(CardWriter& card, const Constants& values);

// For a card that will be written; what no card takes is reported by WarnOfUnwrittenValues. A value
// that the material lacks is 0, and among Constants a zero is blank.
double TakeConstant(const QxVmkDataMaterial& material, MaterialSlot slot);
void TakeConstants(const QxVmkDataMaterial& material, MaterialSlots slots, Constants& values);
int TakeTableId(const QxVmkDataMaterial& material, MaterialSlot slot);
void WarnOfUnwrittenValues(const QxVmkDataObjectSet& model);

// Everything that the material holds.
std::vector<MaterialSlot> SlotsOf(const QxVmkDataMaterial& material);

// Writes a card for each material, in ascending id, for which `collect` gives values. `write` adds
// the fields after the MID.
template <class Collect, class Write>
bool WriteMaterials(const QxVmkDataObjectSet& model, std::string_view name, Collect collect,
                    Write write) {
  for (const QxVmkDataMaterial* material : ObjectsById<QxVmkDataMaterial>(model)) {
    if (const auto values = collect(*material)) {
      CardWriter card(name, MaterialBannerCount);
      write(card.Int(material->id), *values);
      card.End();
    }
  }
  return true;
}

void ClearMaterialStore();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
