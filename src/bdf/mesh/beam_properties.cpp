#include "src/bdf/mesh/beam_properties.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/beam_sections.h"
#include "src/bdf/share/text/field_text.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Beam = QxVmkDataBeamProperty;

enum { PID = 1, MID };

// The last two lines of a PBEAM, counted from K1.
namespace tail {
enum { K1, K2, S1, S2, NSIA, NSIB, CWA, CWB, M1A, M2A, M1B, M2B, N1A, N2A, N1B, N2B, kFieldCount };
}

constexpr std::size_t kSectionFields = 6;  // A, I1, I2, I12, J, NSM
constexpr std::size_t kPointFields = std::tuple_size_v<StressPoints>;

Beam& CreateBeam(QxVmkDataObjectSet& model, const CardFields& fields) {
  auto& beam = CreateProperty<Beam>(model, "Beam", fields.Int(PID));
  beam.SetMaterial(fields.Int(MID));
  return beam;
}

// Where a station's values stand on the card, which are read as it is stored: a card may have
// half a million stations, and their values held all at once would take several times its text.
struct Station {
  double position;
  std::size_t first;  // the first of its six values, which its stress points follow
  StressOutput output;
};

// The stress points follow the six values, whether the station has any or not.
BeamSection ReadSection(const CardFields& fields, std::size_t first) {
  const auto [area, i1, i2, i12, j, nsm] = fields.Reals<kSectionFields>(first);
  return {area, i1, i2, i12, j, nsm, fields.Reals<kPointFields>(first + kSectionFields)};
}

void AddBeamSection(Beam& beam, const CardFields& fields, const Station& station) {
  BeamSection section = ReadSection(fields, station.first);
  if (station.output == StressOutput::AtEndA) {
    section.points = GetBeamSections(beam, 1).at(0).points;
  }
  section.hasPoints = station.output != StressOutput::None;
  AddBeamSectionStation(beam, station.position, section);
}

// SO of a station: YES for points of its own, YESA for those of end A, NO for no stresses. Any
// other word leaves it as the station before had it.
StressOutput OutputOf(std::string_view so, StressOutput before) {
  if (so == "YES") return StressOutput::Own;
  if (so == "YESA") return StressOutput::AtEndA;
  return so == "NO" ? StressOutput::None : before;
}

// Appends the stations from `so` on, and gives the field behind them.
std::size_t ReadStations(const CardFields& fields, std::size_t so, std::vector<Station>& stations) {
  enum { SO, X_XB, A };
  StressOutput output = StressOutput::Own;
  for (;;) {
    const std::string_view text = fields.Text(so);
    if (text.empty() || IsRealText(text) || IsIntegerText(text)) return so;
    output = OutputOf(text, output);
    stations.push_back({fields.Real(so + X_XB), so + A, output});
    so += A + kSectionFields + (output == StressOutput::Own ? kPointFields : 0);
  }
}

void StoreBeamEnds(Beam& beam, const CardFields& fields, std::size_t first) {
  using namespace tail;
  const double areaA = GetBeamSection(beam, 0).value().area;
  const double areaB = GetBeamSection(beam, beam.GetSectionNum() - 1).value().area;
  const auto shearAreas = [&](std::size_t field) {
    const double factor = fields.RealOr(first + field, 1.0);
    return std::vector{factor * areaA, factor * areaB};
  };
  const auto offsets = [&](std::size_t atA, std::size_t atB) {
    const double offset = fields.Real(first + atA);
    return std::vector{offset, fields.RealOr(first + atB, offset)};
  };
  beam.SetYShearAreaGroup(shearAreas(K1));
  beam.SetZShearAreaGroup(shearAreas(K2));
  beam.SetYOffsetGroup(offsets(N1A, N1B));
  beam.SetZOffsetGroup(offsets(N2A, N2B));

  if (fields.AnyGiven(first + S1, 2)) Warn("the shear relief S1, S2 is left out");
  if (fields.AnyGiven(first + NSIA, 2)) Warn("the non-structural inertia NSI is left out");
  if (fields.AnyGiven(first + CWA, 2)) Warn("the warping coefficient CW is left out");
  if (fields.AnyGiven(first + M1A, 4)) {
    Warn("the place M1, M2 of the non-structural mass is left out");
  }
}

std::map<std::string_view, BeamShape> BuildBeamSectionTypeMap() {
  using enum BeamShape;
  return {{"ROD", Rod}, {"TUBE", Tube}, {"BOX", Box},     {"BAR", Bar},     {"Z", Z},
          {"L", L},     {"CHAN", Chan}, {"CHAN1", Chan1}, {"CHAN2", Chan2}, {"I", I},
          {"I1", I1},   {"H", H},       {"T", T},         {"T1", T1},       {"T2", T2}};
}

BeamShape LookupBeamSectionType(std::string_view type) {
  static const auto BeamSectionTypeMap = BuildBeamSectionTypeMap();
  const auto found = BeamSectionTypeMap.find(type);
  if (found == BeamSectionTypeMap.end()) ThrowError(Message::UnknownSectionShape);
  return found->second;
}

// A PBAR may leave out what a PBEAM must have.
bool SuitsPbeam(const BeamSection& section) {
  return section.area > 0.0 && section.izz > 0.0 &&
         section.izz * section.iyy > section.iyz * section.iyz;
}

void WriteBeamEnds(CardWriter& card, const Beam& beam, double areaA) {
  for (const QxVmkGroupDouble& shear : {beam.GetYShearAreaGroup(), beam.GetZShearAreaGroup()}) {
    card.Real(areaA == 0.0 ? 0.0 : shear.Get(0, 0.0) / areaA);
  }
  card.Blank(tail::N1A - tail::S1);
  for (const int end : {0, 1}) {
    for (const QxVmkGroupDouble& offsets : {beam.GetYOffsetGroup(), beam.GetZOffsetGroup()}) {
      // The centroid of a symmetric shape misses its axis by a rounding error.
      const double offset = offsets.Get(end, 0.0);
      card.Real(IsZero(offset) ? 0.0 : offset);
    }
  }
}

void WriteBeam(const Beam& beam) {
  const MessageSubject subject("PBEAM", beam.id);
  // Each section is fetched as it is written, since a beam may have half a million of them.
  const int count = beam.GetSectionNum();
  int held = 0;
  while (held < count && GetBeamSection(beam, held)) ++held;
  if (held == 0 || held < count) {
    return ReportError("some or all of its sections are missing; not written");
  }
  const BeamSection endA = GetBeamSection(beam, 0).value();
  if (!SuitsPbeam(endA)) {
    Warn("a solver may refuse it: A, I1 and I2 must be above zero, and I1*I2 above I12*I12");
  }
  // A model may hold the stations after end A in any order, but a solver takes them in the order
  // of the card and end B from the last.
  const QxVmkGroupDouble positions = beam.GetSectionPosGroup();
  std::vector<std::size_t> order(held);
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order.begin() + 1, order.end(), {},
                           [&positions](std::size_t i) { return positions.Get(i, 0.0); });
  CardWriter card("PBEAM", PropertyCardCount);
  card.Int(beam.id).Int(beam.GetMaterial());
  for (const std::size_t i : order) {
    const auto [area, i1, i2, i12, j, nsm, points, hasPoints] =
        GetBeamSection(beam, static_cast<int>(i)).value();
    // End A always has its line of points; a later station has it only with YES.
    if (i > 0) card.Text(hasPoints ? "YES" : "NO").Real(positions.Get(i, 0.0));
    card.Real(area).Real(i1).Real(i2).Real(i12).Real(j).Real(nsm);
    if (i == 0 || hasPoints) card.Reals(points);
  }
  WriteBeamEnds(card, beam, endA.area);
  card.End();
}

}  // namespace

bool ReadCardPBAR(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { A = 3, I1, I2, J, NSM, C1 = 9, K1 = 17, K2, I12, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const double area = fields->Real(A);
  Beam& beam = CreateBeam(*model, *fields);
  // Unlike a beam, a bar is rigid in shear when K is blank. With I12 it is so whatever its K.
  const bool isRigid = fields->Real(I12) != 0.0;
  const double yShearArea = isRigid ? 0.0 : fields->Real(K1) * area;
  const double zShearArea = isRigid ? 0.0 : fields->Real(K2) * area;
  beam.SetYShearAreaGroup({yShearArea, yShearArea});
  beam.SetZShearAreaGroup({zShearArea, zShearArea});
  AddBeamSectionStation(beam, 0.0,
                        {area, fields->Real(I1), fields->Real(I2), fields->Real(I12),
                         fields->Real(J), fields->Real(NSM), fields->Reals<kPointFields>(C1)});
  CloseBeamSections(beam);
  return true;
}

bool ReadCardPBEAM(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { A = 3, SO = 17 };
  const auto fields = OpenCard(card, SO);
  if (!fields) return false;
  std::vector<Station> stations = {{0.0, A, StressOutput::Own}};
  const std::size_t k1 = ReadStations(*fields, SO, stations);
  if (fields->Size() < k1 + tail::kFieldCount) return false;
  std::ranges::stable_sort(stations.begin() + 1, stations.end(), {}, &Station::position);

  Beam& beam = CreateBeam(*model, *fields);
  for (const Station& station : stations) AddBeamSection(beam, *fields, station);
  CloseBeamSections(beam);
  StoreBeamEnds(beam, *fields, k1);
  return true;
}

bool ReadCardPBARL(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { GROUP = 3, TYPE, DIM1 = 9 };
  const auto fields = OpenCard(card, TYPE + 1);
  if (!fields) return false;
  const BeamShape shape = LookupBeamSectionType(fields->Text(TYPE));
  const std::size_t count = GetBeamSectionFieldCount(shape);
  std::vector<double> positions;
  std::vector<double> values;
  std::vector<StressOutput> outputs;
  // SO and X/XB stand before the values of each station but the first.
  for (std::size_t first = DIM1; first + count <= fields->Size(); first += count + 2) {
    positions.push_back(first == DIM1 ? 0.0 : fields->Real(first - 1));
    outputs.push_back(first == DIM1 ? StressOutput::Own
                                    : OutputOf(fields->Text(first - 2), StressOutput::Own));
    for (std::size_t i = 0; i < count; ++i) values.push_back(fields->Real(first + i));
  }
  if (positions.empty()) return false;

  Beam& beam = CreateBeam(*model, *fields);
  const BeamKind kind = fields->Name() == "PBARL" ? BeamKind::Bar : BeamKind::Beam;
  ComputeBeamSectionProperties(beam, shape, positions, values, kind, outputs);
  if (!fields->IsBlank(GROUP) && fields->Text(GROUP) != "MSCBML0") {
    Warn("the shape library GROUP is left out; the standard shape is used");
  }
  return true;
}

bool WriteCardPBEAM(QxVmkDataObjectSet* model) {
  return ForEachProperty<Beam>(*model, PropertyType::Beam, WriteBeam);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
