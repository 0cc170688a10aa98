#include "src/bdf/materials/isotropic_materials.h"

#include <algorithm>
#include <map>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/materials/material_store.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum MaterialValueSetType;
using enum MaterialValueKey;

constexpr int kFirstValue = 2;  // behind the MID

// A MATT card has the tables of the first few values of its MAT card, each in the value's field.
namespace mat1 {
enum { E = kFirstValue, G, NU, RHO, A, TREF, GE, ST, SC, SS, MCSID };
constexpr MaterialSlot kSlots[] = {
    kElasticModulus,
    kShearModulus,
    kPoissonRatio,
    kDensity,
    {IsotropicExpansion, ExpansionX},
    {IsotropicThermal, ReferenceTemperature},
    kDamping,
    {IsotropicElastic, TensionLimit},
    {IsotropicElastic, CompressionLimit},
    {IsotropicElastic, ShearLimit},
};
}  // namespace mat1

namespace mat4 {
enum { K = kFirstValue, CP, RHO, H, MU, HGEN, REFENTH, TCH, TDELTA, QLAT, kFieldCount };
constexpr MaterialSlot kSlots[] = {
    {IsotropicThermal, Conductivity},
    {IsotropicThermal, SpecificHeat},
    kDensity,
    {IsotropicThermal, ConvectionCoefficient},
    {IsotropicThermal, DynamicViscosity},
    {IsotropicThermal, HeatGeneration},
    {IsotropicThermal, ReferenceEnthalpy},
    {IsotropicThermal, PhaseChangeTemperature},
    {IsotropicThermal, PhaseChangeRange},
    {IsotropicThermal, LatentHeat},
};
}  // namespace mat4

struct TableCard {
  MaterialSlots slots;
  std::size_t unusedField;
  std::size_t minimumFields;
};

constexpr TableCard kMatt1 = {mat1::kSlots, mat1::TREF, mat1::SS};
constexpr TableCard kMatt4 = {MaterialSlots(mat4::kSlots).first(mat4::REFENTH - kFirstValue),
                              mat4::RHO, mat4::REFENTH};

// The RHO of each MAT4 whose material also has a structural card; 0 for a blank one.
std::map<int, double> thermalDensities;

bool ReadTableCard(QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card,
                   const TableCard& layout) {
  const auto fields = OpenCard(card, layout.minimumFields);
  if (!fields) return false;
  fields->WarnOfFieldsBehind(kFirstValue + layout.slots.size());
  const int mid = FindOrCreateMaterial(model, *fields, "default").id;
  for (std::size_t i = 0; i < layout.slots.size(); ++i) {
    if (kFirstValue + i == layout.unusedField) continue;
    if (const auto table =
            FindMaterialTable(model, TableFamily::Material, fields->Int(kFirstValue + i))) {
      AttachFunctionToMaterialValue(model, mid, *table, layout.slots[i]);
    } else {
      Warn("a table that it names is no TABLEM1 or TABLEM2, so that value stays constant");
    }
  }
  return true;
}

// Solvers accept any NU that follows from E and G, but refuse a given one that no solid has.
bool MustFollowFromModuli(double e, double g, double nu) {
  constexpr double kSameRatio = 1e-6;
  return (nu > 0.5 || nu <= -1.0) && std::abs(2.0 * g * (1.0 + nu) - e) < kSameRatio * std::abs(e);
}

std::optional<Constants> CollectMAT1Values(const QxVmkDataMaterial& material) {
  using namespace mat1;
  if (!HoldsAny(material, MaterialSlots(kSlots).first(RHO - kFirstValue))) return std::nullopt;
  Constants values;
  TakeConstants(material, kSlots, values);
  const auto field = [&values](int index) -> auto& { return values[index - kFirstValue]; };
  // A modulus of 0 is one that the deck gave, or a solver would work it out from the others.
  for (const int index : {E, G}) {
    const MaterialSlot slot = kSlots[index - kFirstValue];
    if (!field(index) && HoldsAny(material, {&slot, 1}) && !IsOnlyTable(material, slot)) {
      field(index) = 0.0;
    }
  }
  // A solver that is given no temperature would take a stand-in for the property itself. Only a
  // MAT1 without any modulus needs one, or it is refused.
  const bool hasModulus = !IsZero(ConstantOrZero(material, kElasticModulus)) ||
                          !IsZero(ConstantOrZero(material, kShearModulus));
  for (int index = hasModulus ? E : NU; index < MCSID; ++index) {
    if (IsOnlyTable(material, kSlots[index - kFirstValue])) field(index).reset();
  }

  // Beside both moduli a blank NU would be worked out from them, and beside one of them it makes
  // the other 0; so a NU of 0 is written where the material has both moduli or holds that NU. A
  // modulus given as 0 leaves a blank NU as the deck had it.
  const auto isNonZero = [&material](MaterialSlot slot) {
    return HoldsAny(material, {&slot, 1}) &&
           (IsOnlyTable(material, slot) || !IsZero(ConstantOrZero(material, slot)));
  };
  const bool hasBothModuli = isNonZero(kElasticModulus) && isNonZero(kShearModulus);
  if (hasBothModuli || HoldsAny(material, {&kPoissonRatio, 1})) {
    const double nu = field(NU).value_or(0.0);
    field(NU) = nu;
    if (MustFollowFromModuli(field(E).value_or(0.0), field(G).value_or(0.0), nu)) {
      field(NU).reset();
    }
  }
  return values;
}

std::optional<Constants> CollectMAT4Values(const QxVmkDataMaterial& material) {
  using namespace mat4;
  if (std::ranges::none_of(kSlots, [&material](MaterialSlot slot) {
        return slot.set == IsotropicThermal && FindMaterialValue(material, slot);
      })) {
    return std::nullopt;
  }
  Constants values;
  TakeConstants(material, kSlots, values);
  // Blank means 1 in both fields.
  std::optional<double>& rho = values[RHO - kFirstValue];
  if (rho && IsZero(*rho - 1.0)) rho.reset();
  values[HGEN - kFirstValue] = GetMaterialNumberValue(material, kSlots[HGEN - kFirstValue]);
  return values;
}

std::optional<std::vector<int>> CollectTableIds(const QxVmkDataMaterial& material,
                                                const TableCard& layout) {
  std::vector<int> ids;
  for (const MaterialSlot slot : layout.slots) {
    ids.push_back(kFirstValue + ids.size() == layout.unusedField ? 0 : TakeTableId(material, slot));
  }
  if (std::ranges::all_of(ids, [](int id) { return id == 0; })) return std::nullopt;
  return ids;
}

auto CollectMATT1Values(const QxVmkDataMaterial& material) {
  return CollectTableIds(material, kMatt1);
}

auto CollectMATT4Values(const QxVmkDataMaterial& material) {
  return CollectTableIds(material, kMatt4);
}

void WriteTableIds(CardWriter& card, const std::vector<int>& ids) {
  for (const int id : ids) card.IntOrBlank(id);
}

}  // namespace

bool ReadCardMAT1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  using namespace mat1;
  const auto fields = OpenCard(card, MCSID);
  if (!fields) return false;
  // A solver refuses it, and a modulus of its own would change what it means.
  if (fields->IsBlank(E) && fields->IsBlank(G)) {
    ThrowError("it gives neither E nor G; card left out");
  }
  const int mid = FindOrCreateMaterial(*model, *fields, "structural").id;
  SetMaterialValues(*model, mid, *fields, kFirstValue, kSlots);
  // A solver works out a blank modulus or NU from the other two, but not one given as 0; and a NU
  // of 0 makes a blank modulus half or twice the other, where a blank NU makes it 0.
  for (const int field : {E, G, NU}) {
    if (!fields->IsBlank(field) && IsZero(fields->Real(field))) {
      SetMaterialValue(*model, mid, 0.0, kSlots[field - kFirstValue], true);
    }
  }
  if (fields->IsBlank(NU) && fields->IsBlank(G)) {
    Warn("only E is given, so G and NU are 0");
  } else if (fields->IsBlank(NU) && fields->IsBlank(E)) {
    Warn("only G is given, so E and NU are 0");
  }
  if (fields->AnyGiven(MCSID)) Warn("the stress output system MCSID is left out");
  return true;
}

bool ReadCardMAT4(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  using namespace mat4;
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  fields->WarnOfFieldsBehind(kFieldCount);
  const QxVmkDataMaterial& material = FindOrCreateMaterial(*model, *fields, "structural");
  const int mid = material.id;
  const bool sharesDensity = WasCardRead("MAT1", mid) || WasCardRead("MAT8", mid);
  if (!sharesDensity && fields->AnyGiven(CP) && fields->RealOr(RHO, 1.0) == 0.0) {
    Warn("a RHO of 0 is left out, so it becomes 1");
  }
  for (int field = K; field < kFieldCount; ++field) {
    if (field == RHO && sharesDensity) {
      thermalDensities[mid] = fields->Real(RHO);
    } else if (field != HGEN || !fields->IsBlank(HGEN)) {
      SetMaterialValue(*model, mid, fields->Real(field), kSlots[field - kFirstValue]);
    }
  }
  for (const int field : {K, CP, MU}) {
    const MaterialSlot slot = kSlots[field - kFirstValue];
    if (IsOnlyTable(material, slot) &&
        !SubPartContext().factorTableIds.contains(GetMaterialFunctionId(material, slot))) {
      Warn(
          "a blank value that has a table takes the table's values, and comes back as a factor of "
          "1");
    }
  }
  return true;
}

bool ReadCardMATT1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadTableCard(*model, card, kMatt1);
}

bool ReadCardMATT4(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadTableCard(*model, card, kMatt4);
}

void SettleSharedDensities(QxVmkDataObjectSet& model) {
  const std::vector<PlacedStep> steps = AllSteps(model);
  const bool isHeatAnalysis = AnyIsHeatTransfer(steps);
  for (const auto& [mid, given] : thermalDensities) {
    const double structural = ConstantOrZero(*FindMaterialById(model, mid), kDensity);
    const double thermal = given == 0.0 ? 1.0 : given;
    if (given == structural || thermal == structural) continue;
    const MessageSubject subject("MAT4", mid);
    if (steps.empty() ? given != 0.0 : isHeatAnalysis) {
      SetMaterialValue(model, mid, thermal, kDensity);
      Warn("a material has one density, so this RHO replaces that of the structural card");
    } else {
      Warn("a material has one density, so that of the structural card replaces this RHO");
    }
  }
}

void ClearSharedDensities() { thermalDensities.clear(); }

bool WriteCardMAT1(QxVmkDataObjectSet* model) {
  return WriteMaterials(*model, "MAT1", CollectMAT1Values, WriteConstants);
}

bool WriteCardMAT4(QxVmkDataObjectSet* model) {
  return WriteMaterials(*model, "MAT4", CollectMAT4Values, WriteConstants);
}

void WriteConvectionMAT4(int id, double coefficient) {
  Constants values(std::size(mat4::kSlots));
  if (!IsZero(coefficient)) values[mat4::H - kFirstValue] = coefficient;
  CardWriter card("MAT4", MaterialBannerCount);
  WriteConstants(card.Int(id), values);
  card.End();
}

bool WriteCardMATT1(QxVmkDataObjectSet* model) {
  return WriteMaterials(*model, "MATT1", CollectMATT1Values, WriteTableIds);
}

bool WriteCardMATT4(QxVmkDataObjectSet* model) {
  return WriteMaterials(*model, "MATT4", CollectMATT4Values, WriteTableIds);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
