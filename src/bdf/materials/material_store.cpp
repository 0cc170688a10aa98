/*
 * Puts the values of material cards into the model's materials, and takes them out again for the
 * card writers. On reading, FindOrCreateMaterial notes each card by name and MID and refuses a
 * repeat, and then the setters look the material up by its id. On writing, the Take functions note
 * which constants and tables a card has used. WarnOfUnwrittenValues compares these notes with what
 * each material holds, so it must run after the last writer. The notes are globals of this file
 * and last until ClearMaterialStore empties them.
 */
#include "src/bdf/materials/material_store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The material cards read, by name and MID: a name's place among `cardNames` in the high half of a
// key, and the MID in the low half. A model may hold a million materials, and a tree node of a name
// and an id takes twice the room of a hash node of a number.
std::vector<std::string> cardNames;
std::unordered_set<std::uint64_t> cardsRead;

// A name not met before gets the next index, even when WasCardRead only asks. The unsigned 32-bit
// cast keeps the sign bits of a negative MID out of the name's half. With name index 1 and MID 7
// the key is 4294967296 + 7 = 4294967303.
std::uint64_t CardKey(std::string_view name, int mid) {
  auto at = std::ranges::find(cardNames, name);
  if (at == cardNames.end()) at = cardNames.emplace(cardNames.end(), name);
  const auto nameIndex = static_cast<std::uint64_t>(at - cardNames.begin());
  return nameIndex << 32U | static_cast<std::uint32_t>(mid);
}

// The values that cards took, in the order taken until the first question sorts them. A model may
// hold millions, and a row takes a fifth of the room of a hash set's nodes and buckets.
class WrittenValues {
 public:
  void Add(const QxVmkDataMaterialValue* value) {
    if (!value) return;
    values_.push_back(value);
    sorted_ = false;
  }

  // Sorts once after a run of Add calls, and then answers by a binary search over addresses. The
  // values must therefore stay where they are in memory between being taken and being asked about.
  bool Contains(const QxVmkDataMaterialValue* value) {
    if (!sorted_) {
      std::ranges::sort(values_);
      sorted_ = true;
    }
    return std::ranges::binary_search(values_, value);
  }

 private:
  std::vector<const QxVmkDataMaterialValue*> values_;
  bool sorted_ = true;
};

// Kept apart because one value can have both a constant and a table, which different cards may
// take: taking one must not hide that the other was left.
WrittenValues constantsWritten;
WrittenValues tablesWritten;

// For these a zero says something that a missing value does not, so SetMaterialValue stores it
// even when its caller does not ask for that.
bool KeepsZero(MaterialValueKey key) {
  using enum MaterialValueKey;
  return key == HardeningSlope || key == ConvectionCoefficient || key == HeatGeneration;
}

std::string Quoted(MaterialValueKey key) {
  const std::string name = GetMaterialValueName(key);
  return name.empty() ? "a value" : "the value \"" + name + "\"";
}

std::string HardeningText(HardeningRule rule) {
  if (rule == HardeningRule::Isotropic) return "isotropic hardening";
  if (rule == HardeningRule::Kinematic) return "kinematic hardening";
  return rule == HardeningRule::Combined ? "combined hardening" : "";
}

void WarnOfUnwrittenValues(const QxVmkDataMaterial& material) {
  const std::vector<MaterialSlot> slots = SlotsOf(material);
  if (slots.empty()) Warn("it has no values; not written");
  for (const MaterialSlot slot : slots) {
    const QxVmkDataMaterialValue* value = FindMaterialValue(material, slot);
    // A constant that counts as zero gives no warning, and the table is looked at instead. A value
    // gets one warning at most, with the constant first.
    if (value->GetDigitType() && !IsZero(value->GetDigitValue()) &&
        !constantsWritten.Contains(value)) {
      Warn(Quoted(slot.key) + " is not written, since no card fits this material");
    } else if (value->GetFunctionValue() != 0 && !tablesWritten.Contains(value)) {
      Warn("the table for " + Quoted(slot.key) + " is not written, since no card names it");
    }
  }
}

}  // namespace

QxVmkDataMaterial& FindOrCreateMaterial(QxVmkDataObjectSet& model, const CardFields& card,
                                        const std::string& typeName) {
  enum { MID = 1 };
  // MAT1 and MAT8 both give a material its elasticity and density: a solver refuses the pair, and
  // the model would keep a mixture of the two.
  constexpr std::array<std::string_view, 2> kElasticCards = {"MAT1", "MAT8"};
  if (std::ranges::find(kElasticCards, card.Name()) != kElasticCards.end()) {
    for (const std::string_view other : kElasticCards) {
      if (other != card.Name() && WasCardRead(other, card.Int(MID))) {
        ThrowError("a " + std::string(other) + " of this id was read already; card left out");
      }
    }
  }
  // The key goes in only after the pair check, so a card refused there does not count as read.
  // Cards of other names with this MID pass, and add their values to the same material.
  if (!cardsRead.insert(CardKey(card.Name(), card.Int(MID))).second) {
    ThrowError("another card of this name has this id; card left out");
  }
  return FindOrCreateObject<QxVmkDataMaterial>(model, typeName.empty() ? "SI" : typeName,
                                               card.Int(MID));
}

bool WasCardRead(std::string_view name, int mid) { return cardsRead.contains(CardKey(name, mid)); }

QxVmkDataMaterialValue* SetMaterialNumberValue(QxVmkDataMaterialValueSet& set, MaterialValueKey key,
                                               double number) {
  QxVmkDataMaterialValue* value = FindMaterialValue(set, key);
  // Only a new value needs a name from the host; one that is there already is overwritten without
  // this test.
  if (!value && GetMaterialValueName(key).empty()) {
    Warn("The material value type is not supported yet.");
    return nullptr;
  }
  if (!value) value = &AddMaterialValue(set, key, "number");
  value->SetDigitType(true);
  value->SetDigitValue(number);
  return value;
}

void SetMaterialValue(QxVmkDataObjectSet& model, int mid, double number, MaterialSlot slot,
                      bool keepsZero) {
  QxVmkDataMaterial* material = FindMaterialById(model, mid);
  // Tested before the missing material, so a zero that would be dropped anyway does not also warn
  // of that. A number of 5e-12 is warned of and then dropped, unless zeros are kept for this slot,
  // when it is stored as given.
  if (IsZero(number)) {
    if (number != 0.0) Warn(Quoted(slot.key) + " is no larger than 1e-11 and counts as zero");
    if (!keepsZero && !KeepsZero(slot.key)) return;
  }
  if (!material) return Warn(Message::MissingMaterial);
  QxVmkDataMaterialValueSet* set = FindMaterialValueSet(*material, slot.set);
  if (!set) set = CreateMaterialValueSet(*material, slot.set);
  if (!set) ThrowError(Message::NoValueSetForConstant);
  SetMaterialNumberValue(*set, slot.key, number);
}

void SetMaterialValues(QxVmkDataObjectSet& model, int mid, const CardFields& card,
                       std::size_t first, MaterialSlots slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SetMaterialValue(model, mid, card.Real(first + i), slots[i]);
  }
}

// Changes only a set that exists, so call it after the values of that set are stored; without the
// set it does nothing.
void SetHardeningRule(QxVmkDataObjectSet& model, int mid, MaterialValueSetType type,
                      HardeningRule rule) {
  const QxVmkDataMaterial* material = FindMaterialById(model, mid);
  if (!material) return Warn(Message::MissingMaterialOrTable);
  if (QxVmkDataMaterialValueSet* set = FindMaterialValueSet(*material, type)) {
    set->SetSubType(HardeningText(rule));
    set->SetSubTypeId(rule);
  }
}

std::optional<int> FindMaterialTable(const QxVmkDataObjectSet& model, TableFamily family,
                                     int tableId) {
  if (tableId == 0) return 0;
  if (const QxVmkDataFunction* table = FindDeckTable(model, family, tableId)) return table->id;
  // The id belongs to a function that the search in this family did not give, so using it would
  // attach the wrong curve. The caller has to test for none before it uses the result.
  if (FindFunctionById(model, tableId)) return std::nullopt;
  Warn(Message::MissingMaterialOrTable);
  SubPartContext().ReserveId(IdKind::Function, tableId);
  return tableId;
}

bool IsOnlyTable(const QxVmkDataMaterial& material, MaterialSlot slot) {
  const QxVmkDataMaterialValue* value = FindMaterialValue(material, slot);
  return value && !value->GetDigitType();
}

double ConstantOrZero(const QxVmkDataMaterial& material, MaterialSlot slot) {
  return IsOnlyTable(material, slot) ? 0.0 : GetMaterialNumberValue(material, slot).value_or(0.0);
}

// Asks for presence and not for size: a stored zero counts, and so does a value with only a table.
bool HoldsAny(const QxVmkDataMaterial& material, MaterialSlots slots) {
  return std::ranges::any_of(slots, [&material](MaterialSlot slot) {
    return FindMaterialValue(material, slot) != nullptr;
  });
}

void WriteConstants(CardWriter& card, const Constants& values) {
  for (const std::optional<double>& value : values) value ? card.Real(*value) : card.Blank();
}

double TakeConstant(const QxVmkDataMaterial& material, MaterialSlot slot) {
  constantsWritten.Add(FindMaterialValue(material, slot));
  return GetMaterialNumberValue(material, slot).value_or(0.0);
}

void TakeConstants(const QxVmkDataMaterial& material, MaterialSlots slots, Constants& values) {
  // Each slot adds one entry, blank or not, so the entries keep step with the card's fields.
  for (const MaterialSlot slot : slots) {
    const double value = TakeConstant(material, slot);
    values.push_back(IsZero(value) ? std::nullopt : std::optional(value));
  }
}

int TakeTableId(const QxVmkDataMaterial& material, MaterialSlot slot) {
  tablesWritten.Add(FindMaterialValue(material, slot));
  return GetMaterialFunctionId(material, slot);
}

void WarnOfUnwrittenValues(const QxVmkDataObjectSet& model) {
  const auto byId = ObjectsById<QxVmkDataMaterial>(model);
  for (const auto* material : ObjectsOf<QxVmkDataMaterial>(model)) {
    const MessageSubject subject("material", material->id);
    if (StandsForItsId(byId, material)) {
      WarnOfUnwrittenValues(*material);
    } else {
      Warn("only the last one with this id is written");
    }
  }
}

std::vector<MaterialSlot> SlotsOf(const QxVmkDataMaterial& material) {
  std::vector<MaterialSlot> slots;
  for (const int setKey : material.GetMaterialValueSetDict().GetKeys()) {
    const auto type = static_cast<MaterialValueSetType>(setKey);
    const QxVmkDataMaterialValueSet* set = FindMaterialValueSet(material, type);
    if (!set) continue;
    for (const int valueKey : set->GetMaterialValueDict().GetKeys()) {
      const auto key = static_cast<MaterialValueKey>(valueKey);
      if (FindMaterialValue(*set, key)) slots.push_back({type, key});
    }
  }
  return slots;
}

// The keys hold places in cardNames, so both are emptied together: old keys would otherwise match
// new names that get the same places. The written values are mere addresses, which a later model
// could use again.
void ClearMaterialStore() {
  cardNames.clear();
  cardsRead = {};
  constantsWritten = {};
  tablesWritten = {};
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
