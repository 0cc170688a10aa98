/*
 * Translates weld and fastener connectors and their properties between cards and the model. An
 * element row holds three nodes, in the order location, GA, GB, and names an option that says how
 * the two sides connect and what they are; a fastener's option wraps a weld option for this. The
 * sides are ids of elements, properties or, for GRIDID, node regions made from the listed grids.
 * Word tables serve both directions, so reading and writing agree on the TYPE words.
 * PatchPropertyIds collects the properties that such connections name.
 */
#include "src/bdf/mesh/welds.h"

#include <algorithm>
#include <vector>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/nodes.h"
#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum WeldConnectType;

constexpr char kOptionTypeName[] = "ST element connect option";
constexpr std::size_t kPatchFields = 8;

// An MCID of -1, like a blank one, leaves the axes to the solver.
constexpr double kNoSystem = -1.0;

// One row pairs a connection type with its word on a card. TypeOf searches by word and WordOf by
// type, so both columns of a table must be free of duplicates for a round trip to hold.
struct TypeWord {
  WeldConnectType type;
  std::string_view word;
};

constexpr TypeWord kWeldWords[] = {{Align, "ALIGN"},
                                   {ElementIds, "ELEMID"},
                                   {ElementPatches, "ELPAT"},
                                   {PropertyPatches, "PARTPAT"},
                                   {GridIds, "GRIDID"}};
// The same type has a different word on each card: ElementPatches is ELPAT on a CWELD but ELEM on
// a CFAST.
constexpr TypeWord kFastenerWords[] = {{ElementPatches, "ELEM"}, {PropertyPatches, "PROP"}};

// A word outside the table, an empty one included, ends the reading of the card with the message
// that the caller chose.
WeldConnectType TypeOf(std::span<const TypeWord> words, std::string_view word, Message unknown) {
  const auto row = std::ranges::find(words, word, &TypeWord::word);
  if (row == words.end()) ThrowError(unknown);
  return row->type;
}

std::string_view WordOf(std::span<const TypeWord> words, const QxVmkDataElementWeldOption& option,
                        const ElementRow& element) {
  const auto row = std::ranges::find(words, option.GetWeldConnectType(), &TypeWord::type);
  if (row == words.end()) {
    // This call must leave the function, since row is the end of the table here and is read below.
    // A fastener whose type is Align or GridIds comes this way, as CFAST has no word for it.
    RefuseElement(element, "its card has no TYPE for this kind of connection");
  }
  return row->word;
}

// The model places a connector by a node, so a place that is given as a point gets a new one.
int LocationNode(QxVmkDataObjectSet& model, int gs, int ga, const Vec3& point, bool pointGiven) {
  if (gs == 0 && ga != 0 && pointGiven) Warn("the point XS, YS, ZS is left out; GA places it");
  if (gs != 0 || ga != 0) return gs != 0 ? gs : ga;
  const int id = SubPartContext().NextId(IdKind::Node);
  AppendNode(model, id, point);
  Warn("the point XS, YS, ZS becomes a new grid without stiffness, which needs AUTOSPC");
  return id;
}

// One filled coordinate is enough. Testing for blanks, not zeros, lets a point at the origin count
// as given.
bool IsPointGiven(const CardFields& fields, std::size_t xs) {
  return !fields.IsBlank(xs) || !fields.IsBlank(xs + 1) || !fields.IsBlank(xs + 2);
}

void SetConnection(QxVmkDataElementWeldOption& option, WeldConnectType type,
                   const std::array<int, 2>& sides) {
  option.SetWeldConnectType(type);
  option.SetRegionAId(sides[0]);
  option.SetRegionBId(sides[1]);
}

// The grids of sides A and B of a GRIDID weld.
using Patches = std::array<std::vector<int>, 2>;

// SPTYP, which the model does not hold: a letter for the shape of each patch. Blank when the
// numbers of grids do not tell.
std::string ShapesOf(const Patches& patches) {
  // Patches of 8 and 4 grids give QQ, and one of 6 with an empty second gives T. A patch of 5
  // grids makes the whole result blank, even when the other one is clear.
  std::string shapes;
  for (const std::vector<int>& patch : patches) {
    if (patch.size() == 3 || patch.size() == 6) {
      shapes += 'T';
    } else if (patch.size() == 4 || patch.size() == 8) {
      shapes += 'Q';
    } else if (!patch.empty()) {
      return {};
    }
  }
  return shapes;
}

// Turns the two lists of grids into node regions and returns their ids, which take the place of
// element or property ids in the option. Side A starts at field 8 and side B at 8 + 8 = 16.
std::array<int, 2> CreatePatchRegions(QxVmkDataObjectSet& model, const CardFields& fields) {
  enum { GA1 = 8, SPTYP = 27 };
  Patches patches;
  bool closedUp = false;
  for (std::size_t side = 0; side < patches.size(); ++side) {
    const auto given = fields.Ints<kPatchFields>(GA1 + side * kPatchFields);
    // Zeros are dropped, which closes gaps. The grids 1, 2, 3, 0, 5 become 1, 2, 3, 5 and no
    // longer match the start of the given list, so closedUp is set; without that, four grids would
    // pass for a plain Q. Zeros at the end alone, as in 1, 2, 3, 0, leave the start unchanged.
    std::ranges::remove_copy(given, std::back_inserter(patches[side]), 0);
    closedUp |= !std::equal(patches[side].begin(), patches[side].end(), given.begin());
  }
  if (closedUp || (!fields.IsBlank(SPTYP) && fields.Text(SPTYP) != ShapesOf(patches))) {
    Warn("the shape of a patch that lacks some of its mid-side grids is not kept");
  }
  return {CreateNodeRegion(model, patches[0]), CreateNodeRegion(model, patches[1])};
}

void WritePatches(const QxVmkDataObjectSet& model, const ElementRow& element,
                  const QxVmkDataElementWeldOption& option, CardWriter& card) {
  const MessageSubject subject("element", element.id);
  Patches patches;
  AppendRegionIds(model, option.GetRegionAId(), patches[0]);
  AppendRegionIds(model, option.GetRegionBId(), patches[1]);
  // The shapes and the blank fill fields 7 and 8, so that the first patch begins on a new line of
  // the card.
  card.Text(ShapesOf(patches)).Blank();
  for (const std::vector<int>& patch : patches) {
    // The size is tested before the subtraction below, which is unsigned and would wrap for nine
    // grids.
    if (patch.size() > kPatchFields) ThrowError("one of its patches has more than eight grids");
    // Each patch is padded to eight fields, for example three grids and five blanks, so that side
    // B keeps its place.
    card.Ints(patch).Blank(static_cast<int>(kPatchFields - patch.size()));
  }
}

}  // namespace

bool ReadCardCWELD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, PID, GS, TYPE, GA, GB, MCID, IDA };
  const auto fields = OpenCard(card, IDA);
  if (!fields) return false;
  // An unknown TYPE, or an ALIGN without both grids, throws before any region, node or option has
  // been made.
  const WeldConnectType type = TypeOf(kWeldWords, fields->Text(TYPE), Message::UnknownWeldType);
  const auto [a, b] = fields->Ints<2>(GA);
  if (type == Align && (a == 0 || b == 0)) ThrowError(Message::WeldNeedsBothGrids);
  // A GRIDID weld draws a warning for any MCID that is given, while the other types stay silent
  // for -1, which means the same as a blank.
  if (type == GridIds && !fields->IsBlank(MCID)) {
    Warn(Message::WeldSystemUnused);
  } else if (fields->RealOr(MCID, kNoSystem) != kNoSystem) {
    Warn("the element system MCID is left out");
  }

  // For ALIGN both sides stay 0, since GA and GB already say what is joined.
  std::array<int, 2> sides{};
  if (type == GridIds) {
    sides = CreatePatchRegions(*model, *fields);
  } else if (type != Align) {
    sides = fields->Ints<2>(IDA);
  }
  // The point follows the patches, of which an ALIGN weld has none.
  const std::size_t patchLines = type == GridIds ? 2 : type == Align ? 0 : 1;
  // This gives field 8 for ALIGN, 16 for the types with one line of ids, and 8 + 2 * 8 = 24 for
  // GRIDID.
  const std::size_t xs = IDA + patchLines * kPatchFields;
  // WriteCardCWELD relies on this order. When GS is blank and GA is given, the first node is GA,
  // so the card is later written with GA in the GS field.
  const std::array nodes = {
      LocationNode(*model, fields->Int(GS), a, fields->Reals<3>(xs), IsPointGiven(*fields, xs)), a,
      b};
  auto& option = CreateObject<QxVmkDataElementWeldOption>(*model, kOptionTypeName);
  SetConnection(option, type, sides);
  AppendElementRow(*model, ElementType::Weld,
                   {fields->Int(EID), fields->Int(PID), nodes, option.id});
  return true;
}

bool ReadCardCFAST(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, PID, TYPE, IDA, IDB, GS, GA, GB, XS };
  const auto fields = OpenCard(card, XS);
  if (!fields) return false;
  const auto type = TypeOf(kFastenerWords, fields->Text(TYPE), Message::UnknownFastenerType);
  const auto [gs, a, b] = fields->Ints<3>(GS);
  const std::array nodes = {
      LocationNode(*model, gs, a, fields->Reals<3>(XS), IsPointGiven(*fields, XS)), a, b};
  auto& option = CreateObject<QxVmkDataElementFastenerOption>(*model, kOptionTypeName);
  // The inner option must be set before SetConnection reaches through the fastener option to fill
  // it. The element names only the id of the outer one.
  option.SetElementWeldOption(QxVmkDataElementWeldOption::New(kOptionTypeName));
  SetConnection(*option.GetElementWeldOption(), type, fields->Ints<2>(IDA));
  AppendElementRow(*model, ElementType::Fastener,
                   {fields->Int(EID), fields->Int(PID), nodes, option.id});
  return true;
}

bool ReadCardPWELD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID = 1, MID, D, MSET = 6, TYPE = 8, LDMIN };
  const auto fields = OpenCard(card, D + 1);
  if (!fields) return false;
  auto& property = CreateProperty<QxVmkDataWeldProperty>(*model, "Weld", fields->Int(PID));
  property.SetMaterial(fields->Int(MID));
  property.SetWeldDiameter(fields->Real(D));
  Warn(Message::PweldFieldsUnused);
  if (fields->Text(MSET) == "ON") Warn("MSET is left out");
  if (fields->AnyGiven(TYPE)) Warn("the TYPE is left out, so it becomes a general connector");
  if (fields->AnyGiven(LDMIN, 2)) Warn("the length limits LDMIN and LDMAX are left out");
  // LDMIN is field 9 and LDMAX field 10, so this looks at what follows from field 11 on.
  fields->WarnOfFieldsBehind(LDMIN + 2);
  return true;
}

bool ReadCardPFAST(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID = 1, D, MCID, MFLAG, KT1, MASS = 11, GE, ALPHA, TREF, COINL };
  const auto fields = OpenCard(card, ALPHA);
  if (!fields) return false;
  auto& property = CreateProperty<QxVmkDataFastenerProperty>(*model, "Fast", fields->Int(PID));
  // A PFAST names no material; its stiffness comes from the six values that start at KT1, fields 5
  // to 10.
  property.SetMaterial(0);
  property.SetFastenerDiameter(fields->Real(D));
  property.GetStiffnessGroup().Set(ToVector(fields->Reals<6>(KT1)));
  property.SetLumpMass(fields->Real(MASS));
  property.SetStructuralDamping(fields->Real(GE));
  if (fields->RealOr(MCID, kNoSystem) != kNoSystem) Warn("the stiffness system MCID is left out");
  // TREF acts only through ALPHA, so it needs no word of its own.
  if (fields->AnyGiven(ALPHA)) Warn("the thermal expansion ALPHA is left out");
  if (fields->AnyGiven(COINL)) Warn("the length COINL below which its grids coincide is left out");
  return true;
}

std::set<int> PatchPropertyIds(const QxVmkDataObjectSet& model) {
  std::set<int> ids;
  for (const QxVmkDataObject* option : ObjectsIn(model, category::kElementOption)) {
    const auto* fastener = dynamic_cast<const QxVmkDataElementFastenerOption*>(option);
    // The connection of a fastener sits inside its option, while a weld's option is the connection
    // itself. Other element options give null here and are passed over.
    const auto* weld = fastener ? fastener->GetElementWeldOption()
                                : dynamic_cast<const QxVmkDataElementWeldOption*>(option);
    if (weld && weld->GetWeldConnectType() == PropertyPatches) {
      // Both sides go in as they are, so the set can contain 0 when a side names nothing; a caller
      // has to expect that.
      ids.insert({weld->GetRegionAId(), weld->GetRegionBId()});
    }
  }
  return ids;
}

bool WriteCardCWELD(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::Weld, 3, [model](const ElementRow& element) {
    const auto& option = RequireOption<QxVmkDataElementWeldOption>(*model, element);
    CardWriter card("CWELD", ElementCardCount);
    card.Int(element.id).Int(element.propertyId).IntOrBlank(element.values[0]);
    card.Text(WordOf(kWeldWords, option, element));
    card.IntOrBlank(element.values[1]).IntOrBlank(element.values[2]);
    if (option.GetWeldConnectType() == GridIds) {
      WritePatches(*model, element, option, card);
    } else if (option.GetWeldConnectType() != Align) {
      // The two blanks fill fields 7 and 8, so that the ids of the sides begin the second line.
      card.Blank(2).Int(option.GetRegionAId()).IntOrBlank(option.GetRegionBId());
    }
    card.End();
    return true;
  });
}

bool WriteCardCFAST(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::Fastener, 3, [model](const ElementRow& element) {
    const QxVmkDataElementWeldOption* connection =
        RequireOption<QxVmkDataElementFastenerOption>(*model, element).GetElementWeldOption();
    if (!connection) RefuseElement(element, "the model does not say what it connects");
    CardWriter card("CFAST", ElementCardCount);
    card.Int(element.id).Int(element.propertyId).Text(WordOf(kFastenerWords, *connection, element));
    card.Int(connection->GetRegionAId()).IntOrBlank(connection->GetRegionBId());
    for (const int node : element.values) card.IntOrBlank(node);
    card.End();
    return true;
  });
}

bool WriteCardPWELD(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataWeldProperty>(*model, PropertyType::Weld, [](const auto& weld) {
    CardWriter card("PWELD", PropertyCardCount);
    // The card ends after D because the property was given no MSET, TYPE or length limits when it
    // was read.
    card.Int(weld.id).Int(weld.GetMaterial()).Real(weld.GetWeldDiameter()).End();
  });
}

bool WriteCardPFAST(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataFastenerProperty>(
      *model, PropertyType::Fastener, [](const auto& property) {
        CardWriter("PFAST", PropertyCardCount)
            .Int(property.id)
            .Real(property.GetFastenerDiameter())
            .Blank(2)
            .Reals(ToArray<6>(property.GetStiffnessGroup()))
            .Real(property.GetLumpMass())
            .Real(property.GetStructuralDamping())
            .End();
      });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
