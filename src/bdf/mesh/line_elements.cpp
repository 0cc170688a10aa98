/*
 * Translates elements between two grids from cards to model rows and back. A rod or tube becomes a
 * row with its two grids alone, while a CBAR or CBEAM also gets an option object for its vector,
 * pins and end offsets. Vectors given along displacement systems are turned to the basic system on
 * reading and turned back on export. Each row of the beam type is first judged rod or beam, and
 * the same judgement names the card for the whole set, so that name and written cards agree.
 */
#include "src/bdf/mesh/line_elements.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/orientation.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using BeamOption = QxVmkDataElementBeamOption;

constexpr int kEnds = 2;
constexpr int kUnsetSystem = -1;

// Which of a beam's vectors are not given along the displacement system of their grid.
struct OffsetType {
  bool orientationInBasic;
  bool offsetAInElement;
  bool offsetBInElement;
};

// An empty code means the same as GGG, with all three flags false. The code is checked against the
// list before its letters are picked out, so the indexing stays in range. BGO gives true, false,
// true.
OffsetType ParseBeamOffsetType(std::string_view offt) {
  constexpr std::string_view kCodes[] = {"GGG", "BGG", "GGO", "BGO", "GOG", "BOG", "GOO", "BOO"};
  if (offt.empty()) return {};
  if (std::ranges::count(kCodes, offt) == 0) ThrowError(Message::UnknownOffsetType);
  return {offt[0] == 'B', offt[1] == 'O', offt[2] == 'O'};
}

std::vector<double> ReadOffset(const QxVmkDataObjectSet& model, int grid, Vec3 offset,
                               bool inElement) {
  // An offset along the element's axes keeps its numbers unturned. For a zero offset that changes
  // nothing, so it gives no warning.
  if (!inElement) {
    offset = GridVectorToBasic(model, grid, offset);
  } else if (offset != Vec3{}) {
    Warn("an offset along the element's own axes (OFFT) is taken along the basic axes");
  }
  return ToVector(offset);
}

// The model has pins for the rotations only.
std::vector<int> ReadPins(std::string_view components) {
  // Pinned translations are dropped after the warning. The other flags become 0 or 1 about each
  // axis: components 4 and 6 give {1, 0, 1}.
  const auto [x, y, z, aboutX, aboutY, aboutZ] = ParseDofComponents(components);
  if (x || y || z) Warn(Message::TranslationalPins);
  return {aboutX, aboutY, aboutZ};
}

bool ReadRod(QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card, ElementType type) {
  enum { EID = 1, PID, G1, G2, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  // No option id follows the grids. IsRod falls back on that absence when the property does not
  // decide.
  AppendElement(model, type, {fields->Int(EID), fields->Int(PID), fields->Ints<kEnds>(G1)});
  return true;
}

void WriteRod(std::string_view name, const ElementRow& rod) {
  CardWriter(name, ElementCardCount).Int(rod.id).Int(rod.propertyId).Ints(rod.values).End();
}

// The property tells a rod from a beam. Where the model has none of that id, or one of each, the
// option does.
bool IsRod(const QxVmkDataObjectSet& model, int propertyId, bool hasOption) {
  const auto has = [&](PropertyType type) {
    return FindPropertyOfType(model, type, propertyId) != nullptr;
  };
  const bool hasRodProperty = has(PropertyType::Rod) || has(PropertyType::Truss);
  // Equal flags mean that the property decides nothing, so a row without an option is a rod. With
  // a rod property alone, true differs from false and the result is true; with a beam property
  // alone it is false.
  return hasRodProperty == has(PropertyType::Beam) ? !hasOption : hasRodProperty;
}

// The vector is written as reals, since an integer there names a grid. The model gives such a beam
// no pins, so none are written: a torsion pin at both ends would leave it free to turn. The rest is
// written as the beam that the card reads back as will be, so that the next export writes the same.
void WriteBeamWithoutOption(const QxVmkDataObjectSet& model, const GridSystems& systems,
                            const ElementRow& beam) {
  WarnAbout("CBEAM", beam.id, "it has no orientation; written with a basic axis across it");
  constexpr Vec3 kNoOffset{};
  CardWriter card("CBEAM", ElementCardCount);
  card.Int(beam.id).Int(beam.propertyId).Ints(beam.values);
  // The three blanks are OFFT, PA and PB. With a blank OFFT the reader takes the vector along the
  // displacement system of the first grid, so the axis, found in the basic system, is turned there
  // first.
  card.Reals(GridVectorFromBasic(model, systems, beam.values[0],
                                 AxisAcross(model, beam.values[0], beam.values[1])))
      .Blank(3)
      .Reals(kNoOffset)
      .Reals(kNoOffset)
      .End();
}

void WriteBeam(const QxVmkDataObjectSet& model, const GridSystems& systems, const ElementRow& beam,
               const BeamOption& option) {
  const auto [systemA, systemB] = ToArray<kEnds>(option.GetOffsetRefCsysGroup());
  // The offsets are written as if stored in the basic system, so both ends must name it or both
  // must leave the system unset. One of each is refused as well.
  if (systemA != systemB || (systemA != kBasicSystem && systemA != kUnsetSystem)) {
    const MessageSubject subject("CBEAM", beam.id);
    ThrowError(Message::UnsupportedOffsetSystem);
  }
  const auto atEnd = [&](int end, const QxVmkGroupDouble& vector) {
    return GridVectorFromBasic(model, systems, beam.values[end], ToArray<3>(vector));
  };
  CardWriter card("CBEAM", ElementCardCount);
  card.Int(beam.id).Int(beam.propertyId).Ints(beam.values);
  // The comparison with the element's direction needs basic components, so it comes before the
  // turn to the first grid's system. The blank written after the vector is OFFT.
  const Vec3 direction = OrientationToWrite(model, "CBEAM", beam.id, beam.values[0], beam.values[1],
                                            ToArray<3>(option.GetDirectionGroup()));
  card.Reals(GridVectorFromBasic(model, systems, beam.values[0], direction)).Blank();
  for (const QxVmkGroupInt32& pins : {option.GetPinAGroup(), option.GetPinBGroup()}) {
    card.Text(FormatDofComponents(ToArray<3>(pins), /*rotational=*/true));
  }
  card.Reals(atEnd(0, option.GetEndPointOffsetAGroup()));
  card.Reals(atEnd(1, option.GetEndPointOffsetBGroup())).End();
}

}  // namespace

bool ReadCardCBEAM(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, PID, GA, GB, X1, X2, X3, OFFT, PA, PB, W1A, W2A, W3A, W1B, W2B, W3B, SA, SB };
  // A CBAR may end with W3B in field 16, whereas a CBEAM must reach SB in field 18.
  const auto fields = OpenCard(card, SA);
  if (!fields) return false;
  const bool isBar = fields->Name() == "CBAR";
  if (!isBar && fields->Size() <= SB) return false;
  const auto grids = fields->Ints<kEnds>(GA);
  // A beam may give its built-in twist BIT where a bar gives only OFFT; the offsets then lie along
  // the displacement systems, as with a blank OFFT.
  std::string_view offt = fields->Text(OFFT);
  if (!isBar && IsRealText(offt)) {
    if (fields->Real(OFFT) != 0.0) Warn("the built-in twist BIT is left out");
    offt = {};
  }
  const OffsetType type = ParseBeamOffsetType(offt);
  const Vec3 direction = ReadOrientation(*model, *fields, X1, grids[0], type.orientationInBasic);
  const auto pinsA = ReadPins(fields->Text(PA));
  const auto pinsB = ReadPins(fields->Text(PB));
  const auto offsetA = ReadOffset(*model, grids[0], fields->Reals<3>(W1A), type.offsetAInElement);
  const auto offsetB = ReadOffset(*model, grids[1], fields->Reals<3>(W1B), type.offsetBInElement);
  if (!isBar && fields->AnyGiven(SA, kEnds)) Warn(Message::BeamWarpingPoints);

  // The option is made only after the vector, pins and offsets have been read, so a card refused
  // for its OFFT or its orientation grid leaves no option behind.
  auto& option = CreateObject<BeamOption>(*model, "ST element beam option");
  option.SetDirectionGroup(ToVector(direction));
  option.SetPinAGroup(pinsA);
  option.GetPinBGroup().Set(pinsB);
  // ReadOffset has already turned the offsets, and WriteBeam accepts the basic system at both
  // ends.
  option.SetOffsetRefCsysGroup({kBasicSystem, kBasicSystem});
  option.SetEndPointOffsetAGroup(offsetA);
  option.SetEndPointOffsetBGroup(offsetB);
  AppendElement(*model, ElementType::Beam, {fields->Int(EID), fields->Int(PID), grids, option.id});
  return true;
}

bool ReadCardCROD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  // Rods share the beam type in the model. Having no option, they come back as CROD unless the
  // model has only a beam property of that id.
  return ReadRod(*model, card, ElementType::Beam);
}

bool ReadCardCTUBE(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadRod(*model, card, ElementType::Tube);
}

bool WriteCardCBEAM(QxVmkDataObjectSet* model) {
  const GridSystems systems(*model);
  return ForEachElement(*model, ElementType::Beam, kEnds, [&](const ElementRow& element) {
    const auto* option = FindOption<BeamOption>(*model, element);
    if (IsRod(*model, element.propertyId, option != nullptr)) {
      WriteRod("CROD", element);
    } else if (option) {
      WriteBeam(*model, systems, element, *option);
    } else {
      WriteBeamWithoutOption(*model, systems, element);
    }
    return true;
  });
}

std::string_view CardOfLineElements(const QxVmkDataObjectSet& model) {
  bool hasBeam = false;
  ForEachElement(model, ElementType::Beam, kEnds, [&](const ElementRow& element) {
    // Each element overwrites the flag, so the walk has to stop at the first beam, or a later rod
    // would clear it. Without elements the answer is CROD.
    hasBeam = !IsRod(model, element.propertyId, FindOption<BeamOption>(model, element) != nullptr);
    return !hasBeam;
  });
  return hasBeam ? "CBEAM" : "CROD";
}

bool WriteCardCTUBE(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::Tube, kEnds, [](const ElementRow& tube) {
    WriteRod("CTUBE", tube);
    return true;
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
