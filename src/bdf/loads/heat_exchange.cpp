/*
 * Turns the convection and radiation cards of a heat deck into face loads, and writes such loads
 * back as cards. On reading, CONV cards wait in a map until their PCONV gives the material, while
 * RADM values must be held per surface before a RADBC can use them. The warnings about leftovers
 * rely on what those maps and id sets still hold once the cards are read. On writing,
 * CollectExchanges folds the loads of several subcases into shared rows, from which both writers
 * make properties, surfaces and ambient points. File-wide state links these steps, so
 * ResetHeatExchange has to run between models.
 */
#include "src/bdf/loads/heat_exchange.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "src/bdf/context/ambient_points.h"
#include "src/bdf/loads/heat_input.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/loads/temperatures.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/face_ids.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/material_values.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/real_text.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The values of an entry.
enum { kCoefficient, kConvectionAmbient };
// The order is that of the array that ReadCardRADBC stores, emissivity first. A RADM has
// absorptivity first, so WriteCardsRADBC swaps the two.
enum { kEmissivity, kAbsorptivity, kRadiationAmbient, kViewFactor };

constexpr MaterialSlot kCoefficientSlot = {MaterialValueSetType::IsotropicThermal,
                                           MaterialValueKey::ConvectionCoefficient};
// A fraction of the coefficient, not an absolute width: for 25.0 the search accepts 24.9999975 to
// 25.0000025.
constexpr double kCoefficientTolerance = 1e-7;

// A CONV, kept until its PCONV is read.
struct QxConvRecord {
  // The EID of the CONV. It is kept for the message about a missing PCONV; the load itself goes by
  // faceIds.
  int boundaryId;
  std::vector<int> faceIds;
  // Already the mean over the corners, by load set. If it is empty, the PCONV makes no load from
  // this record.
  AmbientByLoadSet ambient;
};

struct RadiationMaterial {
  double absorptivity;
  double emissivity;
  int id;  // of its RADM

  // Compares exactly and leaves out the id, so two RADM cards with equal values on one surface
  // raise no conflict.
  bool IsLike(const RadiationMaterial& other) const {
    return absorptivity == other.absorptivity && emissivity == other.emissivity;
  }
};

// Materials by convection coefficient and its table, so that those without a table come first.
using ConvectionMaterials = std::map<std::pair<double, int>, int>;

// ReadCardPCONV takes its records out, so what remains after the last card are the CONVs without a
// PCONV.
std::map<int, std::vector<QxConvRecord>> ConvectionRecords;  // by PCONID
std::set<int> namedConvectionProperties;  // by every CONV, whether it was kept or refused
// The first RADM read for a surface stays, unless a later one with other values proves to be the
// front's.
std::map<int, RadiationMaterial> RadiationMaterials;  // by boundary element
// RADM ids: those that a RADBC named, kept or refused, and those that a kept one uses.
std::set<int> namedRadiationMaterials;
std::set<int> usedRadiationMaterials;
// Empty until the first search, then filled once from the model. A material that is made later
// must be entered here by hand, or the searches will not find it.
std::optional<ConvectionMaterials> convectionMaterials;

void AddConvRecord(int propertyId, QxConvRecord record) {
  ConvectionRecords[propertyId].push_back(std::move(record));
}

const QxVmkDataMaterialValue* CoefficientOf(const QxVmkDataMaterial* material) {
  return material ? FindMaterialValue(*material, kCoefficientSlot) : nullptr;
}

// Returns the map itself, not a copy, because the functions that make materials add theirs through
// this reference.
ConvectionMaterials& ConvectionMaterialsOf(const QxVmkDataObjectSet& model) {
  if (convectionMaterials) return *convectionMaterials;
  ConvectionMaterials& materials = convectionMaterials.emplace();
  for (const auto* material : ObjectsOf<QxVmkDataMaterial>(model)) {
    if (const QxVmkDataMaterialValue* value = CoefficientOf(material)) {
      // Of several materials with the same coefficient and table, the first one listed in the
      // model keeps the place.
      materials.try_emplace({value->GetDigitValue(), value->GetFunctionValue()}, material->id);
    }
  }
  return materials;
}

// 0 for none. The tolerance is relative, since in some units all coefficients are tiny.
int FindMaterialByConvectionCoefficient(const QxVmkDataObjectSet& model, double coefficient) {
  const ConvectionMaterials& materials = ConvectionMaterialsOf(model);
  const double tolerance = kCoefficientTolerance * std::abs(coefficient);
  // Starts at the lower edge of the tolerance and takes the first entry from there, which need not
  // be the nearest. A coefficient of 0 has no tolerance and matches only 0.
  const auto found = materials.lower_bound({coefficient - tolerance, 0});
  return found != materials.end() && found->first.first <= coefficient + tolerance ? found->second
                                                                                   : 0;
}

double GetConvectionCoefficient(const QxVmkDataObjectSet& model, int materialId) {
  const QxVmkDataMaterial* material = FindMaterialById(model, materialId);
  const QxVmkDataMaterialValue* value = CoefficientOf(material);
  if (!value) {
    Warn(!material ? Message::MissingConvectionMaterial
         : !FindMaterialValueSet(*material, kCoefficientSlot.set)
             ? Message::NoThermalValues
             : Message::NoConvectionCoefficient);
    // The caller goes on with this value, so the convection is still loaded, with a coefficient of
    // 0.
    return 0.0;
  }
  // The load keeps only the number, by which the writer finds the material again.
  const int found = FindMaterialByConvectionCoefficient(model, value->GetDigitValue());
  // Repeats the search that the writer will do. If it ends at a material with another table, a
  // written deck would name that one instead.
  const QxVmkDataMaterialValue* foundValue = CoefficientOf(FindMaterialById(model, found));
  if (!foundValue || foundValue->GetFunctionValue() != value->GetFunctionValue()) {
    Warn("another material has the same convection coefficient, so the table of this one is lost");
  }
  return value->GetDigitValue();
}

// A face has an ambient point for each corner, and a corner that the card leaves blank has TA1's.
// Without a face, the points given.
std::vector<int> CornerAmbientPoints(const QxVmkDataObjectSet& model, std::span<const int> faces,
                                     std::span<const int> given) {
  std::vector<int> points;
  // A face takes two numbers, the element and its face id. With fewer there are no corners to
  // count.
  if (faces.size() < 2) {
    // The first point stays even when it is 0, because MeanAmbient takes the load sets from
    // whatever stands first. So 5, 0, 7 becomes 5, 7, but 0, 0, 7 becomes 0, 7. The lambda takes a
    // reference since it compares addresses.
    std::ranges::copy_if(given, std::back_inserter(points), [&given](const int& point) {
      return point != 0 || &point == given.data();
    });
    return points;
  }
  const ElementType type = GetElementTypeById(model, faces[0]);
  // At least one corner, so that TA1 is kept even if no corners are counted for the face.
  const auto corners = static_cast<std::size_t>(
      std::max(CountFaceCorners(type, MapFaceIdToNastran(type, faces[1])), 1));
  // For a face of four corners, the points 11, 0, 13, 0 become 11, 11, 13, 11. Points beyond the
  // last corner are ignored.
  for (const int point : given.first(std::min(corners, given.size()))) {
    points.push_back(point != 0 ? point : given.front());
  }
  return points;
}

// In each step that holds the first point, the mean of the points that it holds.
AmbientByLoadSet MeanAmbient(QxVmkDataObjectSet& model, std::span<const int> points) {
  struct Sum {
    double total = 0.0;
    int count = 0;
    double lowest = 0.0;
    double highest = 0.0;
  };
  std::map<int, Sum> sums;
  // A reference, since the test below tells the first point by its address. Its number would not
  // do, as the same point may stand at several corners.
  for (const int& point : points) {
    for (const auto& [loadSet, temperature] : GetAmbientTemperature(model, point)) {
      // The first point opens the load sets, and later points only add to these. A set that the
      // first point lacks is skipped.
      if (&point != points.data() && !sums.contains(loadSet)) continue;
      // The limits start at the first temperature found. Starting at 0 would make equal
      // temperatures look different.
      Sum& sum = sums.try_emplace(loadSet, Sum{.lowest = temperature, .highest = temperature})
                     .first->second;
      sum.total += temperature;
      ++sum.count;
      sum.lowest = std::min(sum.lowest, temperature);
      sum.highest = std::max(sum.highest, temperature);
    }
  }
  // Equal temperatures are their own mean: their sum divided again may miss by a digit, and a
  // temperature a digit off takes an ambient point of its own.
  AmbientByLoadSet mean;
  // A point counts once for each corner it stands at: with 20 at point 11 and 30 at point 13, the
  // corners 11, 11, 13, 11 give 90 / 4 = 22.5. A point without a temperature in this set does not
  // enter the count.
  for (const auto& [loadSet, sum] : sums) {
    mean[loadSet] = sum.lowest == sum.highest ? sum.lowest : sum.total / sum.count;
  }
  // One warning for the card, however many load sets are affected.
  if (std::ranges::any_of(
          sums, [](const auto& entry) { return entry.second.lowest != entry.second.highest; })) {
    Warn("the ambient temperatures of its corners differ and are replaced by their mean");
  }
  return mean;
}

// A surface keeps one radiation material, and it is the front's, whichever RADM came first.
void KeepFrontMaterial(int boundaryId, RadiationMaterial& held, const RadiationMaterial& read) {
  const bool readIsFront = SubPartContext().GetRadiationSides(boundaryId).front == read.id;
  // A copy, taken before held is overwritten on the next line; a reference to held would then name
  // the front's material twice.
  const RadiationMaterial back = readIsFront ? held : read;
  if (readIsFront) held = read;
  const auto named = [](const RadiationMaterial& material) {
    return "RADM " + std::to_string(material.id) + ", of emissivity " +
           RealText(material.emissivity, 7);
  };
  WarnAbout("surface element", boundaryId,
            "its two sides have different radiation materials; the front's " + named(held) +
                ", is kept and the back's " + named(back) + ", is left out");
}

// One card serves every subcase in which a face has the same load but for the ambient temperature.
struct Exchange {
  // Its ambient value is set to 0; the temperatures are in the map beside it, by SPC set.
  LoadEntry entry;
  AmbientTemperatures ambient;
  int ambientPoint = 0;
};

// Writes their ambient points.
std::vector<Exchange> CollectExchanges(const QxVmkDataObjectSet& model, LoadType type,
                                       std::size_t ambientValue) {
  using FaceLoad = std::tuple<int, int, LoadEntry::Values>;
  // In the order in which the loads first appear. The rows below hold indices, which stay valid
  // while this vector grows.
  std::vector<Exchange> exchanges;
  std::map<FaceLoad, std::vector<std::size_t>> rows;
  std::map<std::pair<FaceLoad, int>, std::size_t> repeats;  // a face may be loaded twice in one set
  std::set<int> reported;
  std::set<int> varying;
  ForEachLoad(model, type, [&](CollectedLoad load) {
    if (load.magnitudeFunction != 0 && varying.insert(load.sid).second) {
      WarnAbout("load set", load.sid,
                "convection and radiation are written without their functions of time");
    }
    // The ambient temperature is taken out before the key is formed. A face with coefficient 25 at
    // 20 degrees under SPC set 1 and at 30 under set 2 thus gives one row, with the ambient values
    // 1: 20 and 2: 30.
    const double temperature = std::exchange(load.values[ambientValue], 0.0);
    const FaceLoad faceLoad = {load.id, load.face, load.values};
    // Ambient temperatures are filed by SPC set, so a load set that is used with two of them
    // enters both.
    for (const int spcSet : SubPartContext().GetSetSelections(model).SpcSetsOfLoadSet(load.sid)) {
      // Without an SPC set there is nowhere to put the temperature, so this use is left out. The
      // error is given once per load set.
      if (spcSet == 0) {
        const MessageSubject subject("load set", load.sid);
        if (reported.insert(load.sid).second) ReportError(Message::AmbientWithoutSpcSet);
        continue;
      }
      std::vector<std::size_t>& cards = rows[faceLoad];
      // Counts how often this load has come up under this SPC set. Two equal loads under set 3 get
      // repeats 0 and 1 and so two rows; two more under set 4 start again at 0 and share those
      // rows.
      const std::size_t repeat = repeats[{faceLoad, spcSet}]++;
      if (repeat == cards.size()) {
        cards.push_back(exchanges.size());
        exchanges.push_back({load});
      }
      exchanges[cards[repeat]].ambient[spcSet] = temperature;
    }
  });
  // Only now, when every load has been seen, is the ambient map of a row complete.
  for (Exchange& exchange : exchanges) exchange.ambientPoint = WriteAmbientPoint(exchange.ambient);
  return exchanges;
}

// A PCONV can only name a coefficient by way of a material.
int EnsureConvectionMaterial(const QxVmkDataObjectSet& model, double coefficient) {
  if (const int id = FindMaterialByConvectionCoefficient(model, coefficient)) return id;
  const int id = SubPartContext().NextId(IdKind::Material);
  CardWriter("MAT4").Int(id).Blank(3).Real(coefficient).End();
  // Entered at once, so that the next face with this coefficient finds the material and no second
  // MAT4 is written.
  return ConvectionMaterialsOf(model)[{coefficient, 0}] = id;
}

}  // namespace

bool ReadCardCONV(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, PCONID, FLMND, CNTRLND, TA1, kFieldCount = 13 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  // Noted before the card can be refused, so that its PCONV can say whether its convection was
  // left out or never existed.
  namedConvectionProperties.insert(fields->Int(PCONID));
  if (!RequireHeatTransfer(*model)) return true;
  if (fields->AnyGiven(FLMND)) Warn("the film node FLMND is left out");
  if (fields->AnyGiven(CNTRLND)) Warn("the control node CNTRLND is left out");
  std::vector<int> faces = CollectRegionIds(*model, fields->Ints<1>(EID));
  const std::vector<int> points =
      CornerAmbientPoints(*model, faces, fields->Ints<kFieldCount - TA1>(TA1));
  // The corner points are worked out above because faces is moved from here.
  AddConvRecord(fields->Int(PCONID),
                {fields->Int(EID), std::move(faces), MeanAmbient(*model, points)});
  return true;
}

bool ReadCardPCONV(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PCONID = 1, MID, FORM, EXPF, FTYPE, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  // Taking the records out also means that a second PCONV with this id finds none. The CONV cards
  // must have been read before.
  const auto records = ConvectionRecords.extract(fields->Int(PCONID));
  if (!records) {
    Warn(namedConvectionProperties.contains(fields->Int(PCONID))
             ? "the convection that uses it is left out, and so is this card"
             : "no convection in the model uses it; card left out");
    return true;
  }
  if (fields->AnyGiven(FORM, fields->Size())) {
    Warn("FORM, EXPF and FTYPE are left out; the convection follows the linear law");
  }
  // Looked up once for all records, so a missing material or coefficient is reported once per
  // card. The material has to be in the model by now.
  const double coefficient = GetConvectionCoefficient(*model, fields->Int(MID));
  for (const QxConvRecord& record : records.mapped()) {
    for (const auto& [loadSet, ambient] : record.ambient) {
      // The values follow the order of the first enum above: coefficient, then ambient
      // temperature.
      AddLoadValues(*model, QxLoadTarget{.loadSetId = loadSet, .isMerged = true},
                    {LoadType::FaceConvection, kBasicSystem, record.faceIds,
                     std::array{coefficient, ambient}});
    }
  }
  return true;
}

bool ReadCardRADM(QxVmkDataObjectSet*, const QxVmkTransBaseObj* card) {
  enum { RADMID = 1, ABSORP, EMIS, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const auto& groups = SubPartContext().GetIdGroups();
  // The surfaces that name this RADM must be grouped before it is read. Without a group, none of
  // its values are kept.
  const auto naming = groups.find(fields->Int(RADMID));
  if (naming == groups.end()) {
    Warn(Message::MissingRadiationMaterial);
    return true;
  }
  if (fields->AnyGiven(kFieldCount, fields->Size())) {
    Warn("the emissivities of further wavelength bands are left out");
  }
  const RadiationMaterial material = {fields->Real(ABSORP), fields->Real(EMIS),
                                      fields->Int(RADMID)};
  for (const int boundaryId : naming->second) {
    // Leaves a material that is already there untouched; only one with other values leads to the
    // choice between front and back.
    const auto [held, isNew] = RadiationMaterials.try_emplace(boundaryId, material);
    if (!isNew && !held->second.IsLike(material))
      KeepFrontMaterial(boundaryId, held->second, material);
  }
  return true;
}

bool ReadCardRADBC(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { NODAMB = 1, FAMB, CNTRLND, EID1 };
  const auto fields = OpenCard(card, EID1);
  if (!fields) return false;
  if (!RequireHeatTransfer(*model)) return true;
  std::vector<int> boundaryIds = ExpandBoundaryList(*model, fields->From(EID1));
  // Surfaces without a region are dropped first, so that they cannot cause the whole card to be
  // refused below.
  std::erase_if(boundaryIds, [model](int id) {
    return CollectRegionIds(*model, {&id, 1}).empty();
  });
  // Done before the card can be refused, so that the closing warning can tell a RADM whose
  // radiation was left out from one that nothing names.
  for (const int id : boundaryIds) {
    if (const auto held = RadiationMaterials.find(id); held != RadiationMaterials.end()) {
      namedRadiationMaterials.insert(held->second.id);
    }
  }
  // A single surface without a RADM refuses the card for all of them. Past this point the lookups
  // with at() cannot fail.
  if (!std::ranges::all_of(boundaryIds, [](int id) { return RadiationMaterials.contains(id); })) {
    Warn(Message::MissingRadiationMaterial);
    return true;
  }
  for (const auto& [loadSet, ambient] : GetAmbientTemperature(*model, fields->Int(NODAMB))) {
    // Once set it stays set; a later card without surfaces does not clear it.
    SubPartContext().deckRadiates |= !boundaryIds.empty();
    for (const int id : boundaryIds) {
      const RadiationMaterial& material = RadiationMaterials.at(id);
      AddLoadValues(
          *model, QxLoadTarget{.loadSetId = loadSet, .isMerged = true},
          {LoadType::FaceRadiation, kBasicSystem, GetRegionIds(*model, id),
           std::array{material.emissivity, material.absorptivity, ambient, fields->Real(FAMB)}});
    }
  }
  for (const int id : boundaryIds) usedRadiationMaterials.insert(RadiationMaterials.at(id).id);
  Warn(Message::ControlNodeUnused);
  if (fields->AnyGiven(CNTRLND)) Warn("the control node CNTRLND is left out");
  return true;
}

std::optional<double> AmbientOfExchanges(const QxVmkDataObjectSet& model,
                                         const QxVmkDataAnalysisStep& step) {
  const QxVmkDataLoadSet* set = FindLoadSetById(model, step.GetLoadSet());
  if (!set) return std::nullopt;
  const LoadDomain domain = LoadDomainOf(StepTypeOf(step));
  // Counts loads by their exact ambient temperature, convection and radiation together.
  std::map<double, int> uses;
  const auto count = [&uses](std::size_t ambientValue) {
    return [&uses, ambientValue](const LoadEntry& entry) { ++uses[entry.values[ambientValue]]; };
  };
  CollectLoadFemData(model, *set, LoadType::FaceConvection, domain, count(kConvectionAmbient));
  CollectLoadFemData(model, *set, LoadType::FaceRadiation, domain, count(kRadiationAmbient));
  // The map is in ascending order and the first maximum wins, so with 20 and 30 used twice each
  // the result is 20.
  const auto most = std::ranges::max_element(
      uses, [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == uses.end() ? std::nullopt : std::optional(most->first);
}

void SetAmbientTemperaturesFromExchanges(QxVmkDataObjectSet& model) {
  for (const auto& [place, step] : AllSteps(model)) {
    // A step without convection or radiation keeps the ambient temperature it has.
    if (const auto ambient = AmbientOfExchanges(model, *step)) step->SetAmbientTemp(*ambient);
  }
}

// Gives the id and coefficient of each material that the loads need and the model lacks. No card
// is written here.
std::vector<std::pair<int, double>> MakeConvectionMaterials(const QxVmkDataObjectSet& model) {
  std::vector<std::pair<int, double>> made;
  for (const LoadSetUse& use : SubPartContext().GetSetSelections(model).Uses()) {
    const auto make = [&](const LoadEntry& entry) {
      const double coefficient = entry.values[kCoefficient];
      if (FindMaterialByConvectionCoefficient(model, coefficient) != 0) return;
      const int id = SubPartContext().NextId(IdKind::Material);
      // Entering it in the shared map keeps a coefficient that several load sets use from being
      // made twice, and lets EnsureConvectionMaterial find it later.
      ConvectionMaterialsOf(model)[{coefficient, 0}] = id;
      made.emplace_back(id, coefficient);
    };
    CollectLoadFemData(model, *use.set, LoadType::FaceConvection, LoadDomainOf(use.stepType), make);
  }
  return made;
}

// To be called after the last card, since until then a PCONV may still come.
void WarnOfConvectionWithoutProperty() {
  for (const auto& [propertyId, records] : ConvectionRecords) {
    for (const QxConvRecord& record : records) {
      WarnAbout("CONV", record.boundaryId, "its PCONV is not in the deck; card left out");
    }
  }
}

void WarnOfUnusedRadiationMaterials() {
  // Those that hold a surface; one that lost to the front's on every surface has its own message.
  std::set<int> held;
  for (const auto& [boundaryId, material] : RadiationMaterials) held.insert(material.id);
  for (const int id : held) {
    if (usedRadiationMaterials.contains(id)) continue;
    WarnAbout("RADM", id,
              namedRadiationMaterials.contains(id)
                  ? "the radiation that uses it is left out, and so is this card"
                  : "no radiation in the model uses it; card left out");
  }
}

void ResetHeatExchange() {
  ConvectionRecords.clear();
  namedConvectionProperties.clear();
  RadiationMaterials.clear();
  namedRadiationMaterials.clear();
  usedRadiationMaterials.clear();
  // Reset, not just emptied: an empty map would count as filled, and the materials of the next
  // model would never be searched.
  convectionMaterials.reset();
}

bool WriteCardsCONV(QxVmkDataObjectSet* model) {
  std::vector<BoundaryElement> boundaries;
  int propertyId = 0;
  int materialId = 0;
  for (const auto& [entry, ambient, point] :
       CollectExchanges(*model, LoadType::FaceConvection, kConvectionAmbient)) {
    const int own = EnsureConvectionMaterial(*model, entry.values[kCoefficient]);
    // A new PCONV is written only when the material differs from that of the row before. Materials
    // 7, 7, 8, 7 give the properties 1, 1, 2, 3. The starting 0 is no material, so the first row
    // gets one as well.
    if (std::exchange(materialId, own) != own) {
      CardWriter("PCONV", LoadBannerCount).Int(++propertyId).Int(materialId).End();
    }
    const int id = boundaries.emplace_back(NewBoundaryElement(*model, entry.id, entry.face)).id;
    CardWriter("CONV", LoadBannerCount).Int(id).Int(propertyId).Blank(2).Int(point).End();
  }
  // Written last, when the surfaces of all rows have been gathered.
  WriteCardCHBDYE(boundaries);
  return true;
}

bool WriteCardsRADBC(QxVmkDataObjectSet* model) {
  std::vector<BoundaryElement> boundaries;
  int materialId = 0;
  // Empty at first, so that the first row gets a RADM even if both of its values are 0.
  std::optional<std::array<double, 2>> surface;
  for (const auto& [entry, ambient, point] :
       CollectExchanges(*model, LoadType::FaceRadiation, kRadiationAmbient)) {
    // In the order of the RADM fields, since the array is written as it stands.
    const std::array own = {entry.values[kAbsorptivity], entry.values[kEmissivity]};
    if (std::exchange(surface, own) != own) {
      CardWriter("RADM", LoadBannerCount).Int(++materialId).Reals(own).End();
    }
    BoundaryElement& boundary =
        boundaries.emplace_back(NewBoundaryElement(*model, entry.id, entry.face));
    // Set before the next row is added, which may move the vector and end this reference.
    // WriteCardCHBDYE gets the id along with the surface.
    boundary.radiationMaterial = materialId;
    CardWriter card("RADBC", LoadBannerCount);
    card.Int(point).Real(entry.values[kViewFactor]).Blank().Int(boundary.id).End();
  }
  WriteCardCHBDYE(boundaries);
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
