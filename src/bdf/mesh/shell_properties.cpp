/*
 * Reads PSHELL and PCOMP cards into properties of the model and writes them back. MID2 alone
 * decides what a PSHELL becomes: blank gives plane stress, -1 plane strain and any other value a
 * shell, and the writers put back a MID2 that leads to the same kind. A PCOMP has its plies
 * gathered first and its property created after, so a card refused for its plies adds nothing to
 * the model. What the model cannot hold as such, like a blank TREF or a missing MID3, is kept as a
 * marker that the writer turns back into a blank.
 */
#include "src/bdf/mesh/shell_properties.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "src/bdf/mesh/property_store.h"
#include "src/bdf/mesh/shell_sections.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Laminate = QxVmkDataLaminateShellProperty;

namespace pshell {
// Positions start at 1, so kFieldCount is 12, one past MID4, and is what OpenCard is asked for.
enum { PID = 1, MID1, T, MID2, BENDING, MID3, TS_T, NSM, Z1, Z2, MID4, kFieldCount };
}

// Both the reader and the writer use this value, so a plane strain property comes back as one.
constexpr int kPlaneStrainMid2 = -1;

// Plane stress and plane strain keep one material, one thickness and the non-structural mass. MID3
// is tested before the property is created, so a card refused for it leaves no half-filled
// property.
template <class Plane>
void StorePlane(QxVmkDataObjectSet& model, const std::string& typeName, const CardFields& fields) {
  using namespace pshell;
  if (fields.AnyGiven(MID3)) ThrowError(Message::ShearWithoutBending);
  auto& plane = CreateProperty<Plane>(model, typeName, fields.Int(PID));
  plane.SetMaterial(fields.Int(MID1));
  plane.SetThickness(fields.Real(T));
  plane.SetNonStructuralMass(fields.Real(NSM));
}

// The model has one material for membrane, bending and shear.
int ChooseShellMaterial(const CardFields& fields) {
  using namespace pshell;
  const int membrane = fields.Int(MID1);
  const int bending = fields.Int(MID2);
  const int shear = fields.Int(MID3);
  // MID1 wins whenever it is not 0. MID1 = 3 and MID2 = 7 give 3 and the second warning; a blank
  // MID1 with MID2 = 7 and MID3 = 7 gives 7 and only the first.
  const int material = membrane != 0 ? membrane : bending;
  if (material != membrane) Warn("it has no membrane material MID1; that of bending is used");
  if (material != bending) Warn("the bending material MID2 is left out; MID1 is used");
  // A MID3 that is not positive loses nothing here, since StoreShell records the lack of shear as
  // a flag.
  if (shear > 0 && shear != material) Warn("the shear material MID3 is left out; MID1 is used");
  return material;
}

void StoreShell(QxVmkDataObjectSet& model, const CardFields& fields) {
  using namespace pshell;
  auto& shell = CreateProperty<QxVmkDataShellProperty>(model, "Shell", fields.Int(PID));
  const double t = fields.Real(T);
  shell.SetMaterial(ChooseShellMaterial(fields));
  // Four equal corners and no fifth value mean that no element has given the property corners of
  // its own; ShellThickness goes by that count.
  shell.SetThicknessGroup({t, t, t, t});
  shell.SetNonStructuralMass(fields.Real(NSM));
  shell.SetBendMomentOfInteriRatio(fields.Real(BENDING));
  shell.SetTsByt(fields.Real(TS_T));
  // Blank fibres are on the faces of each shell, whose thickness may be its own.
  if (!fields.IsBlank(Z1) || !fields.IsBlank(Z2)) {
    // A blank beside a given fibre takes its face: T = 2 and Z1 = -0.5 with Z2 blank store {-0.5,
    // 1}. With both blank nothing is stored, and WriteShell leaves them blank again.
    shell.SetStressLocationsGroup({fields.RealOr(Z1, -t / 2), fields.RealOr(Z2, t / 2)});
    if (fields.IsBlank(Z1) || fields.IsBlank(Z2)) {
      // The face stored above is right for T only. The note, 0 for Z1 and 1 for Z2, lets FibresAt
      // move it for an element of another thickness.
      NoteBlankFibre(shell.id, fields.IsBlank(Z1) ? 0 : 1);
    }
  }
  // With one material for everything, the model has no place for a missing MID3. The flag stands
  // in for it, and WriteShell reads it to leave MID3 blank.
  if (fields.Int(MID3) <= 0) {
    shell.GetElementFormulaDict().SetValue(Key(ElementFormula::NoTransverseShear), 1);
  }
}

void WriteShell(const QxVmkDataShellProperty& shell) {
  const int material = shell.GetMaterial();
  // This is the property's own thickness even where the corners have been replaced by those of its
  // elements.
  const double thickness = ShellThickness(shell);
  const bool noShear =
      shell.GetElementFormulaDict().GetValue(Key(ElementFormula::NoTransverseShear), 0) == 1;
  CardWriter card("PSHELL", PropertyCardCount);
  card.Int(shell.id).Int(material).RealOrBlank(thickness);
  card.Int(material).Real(shell.GetBendMomentOfInteriRatio());
  card.IntOrBlank(noShear ? 0 : material).Real(shell.GetTsByt());
  card.Real(shell.GetNonStructuralMass());
  // Blank fibres follow the thickness of each shell, which without T the elements give; a shell
  // that the model gives no fibres has them blank.
  const QxVmkGroupDouble fibres = shell.GetStressLocationsGroup();
  if (fibres.Size() >= 2) card.Reals(ToArray<2>(fibres));
  card.End();
}

// An mid2 of 0 is written as a blank, which ReadCardPSHELL takes for plane stress; plane strain
// passes its -1.
template <class Plane>
bool WritePlanes(const QxVmkDataObjectSet& model, PropertyType type, int mid2) {
  return ForEachProperty<Plane>(model, type, [mid2](const Plane& plane) {
    CardWriter card("PSHELL", PropertyCardCount);
    // A membrane without a material of its own is written as the deck gave it, blank.
    card.Int(plane.id).IntOrBlank(plane.GetMaterial()).RealOrBlank(plane.GetThickness());
    // The three blanks are BENDING, MID3 and TS_T and bring NSM to position 8. MID3 has to stay
    // blank, as StorePlane refuses a card that gives it.
    card.IntOrBlank(mid2).Blank(3).Real(plane.GetNonStructuralMass()).End();
  });
}

// One table of these serves both CodeOf and TextOf, so a word added to it is read and written
// alike.
template <class Code>
struct Word {
  std::string_view text;
  Code code;
};

constexpr Word<FailureTheory> kFailureTheories[] = {
    {"HILL", FailureTheory::Hill},
    {"HOFF", FailureTheory::Hoffman},
    {"TSAI", FailureTheory::TsaiWu},
    {"STRN", FailureTheory::MaxStrain},
};

constexpr Word<LaminateOption> kLaminateOptions[] = {
    {"SYM", LaminateOption::Symmetric},      {"MEM", LaminateOption::Membrane},
    {"BEND", LaminateOption::Bending},       {"SMEAR", LaminateOption::Smeared},
    {"SMCORE", LaminateOption::SmearedCore},
};

// Only an exact match counts. Both an empty and an unknown text give None, but only the unknown
// one warns.
template <class Code, std::size_t N>
Code CodeOf(const Word<Code> (&words)[N], std::string_view text) {
  for (const Word<Code>& word : words) {
    if (word.text == text) return word.code;
  }
  if (!text.empty()) Warn(Message::UnknownLaminateWord);
  return Code::None;
}

// None is in neither table, so it gives an empty text.
template <class Code, std::size_t N>
std::string_view TextOf(const Word<Code> (&words)[N], Code code) {
  for (const Word<Code>& word : words) {
    if (word.code == code) return word.text;
  }
  return {};
}

FailureTheory ParseFailureTheory(std::string_view text) { return CodeOf(kFailureTheories, text); }
LaminateOption ParseLaminateOption(std::string_view text) { return CodeOf(kLaminateOptions, text); }

// The four lists run in parallel, one entry per ply at the same index. ReadCardPCOMP takes the ply
// count from the materials alone, so they must stay equally long.
struct Plies {
  std::vector<int> materials;
  std::vector<double> thicknesses;
  std::vector<double> angles;
  std::vector<int> outputs;
};

// A ply without material or thickness repeats that of the ply before it.
std::optional<Plies> ReadPlies(const CardFields& fields, std::size_t first) {
  enum { MID, T, THETA, SOUT, kPlyFields };
  Plies plies;
  // These outlive a pass of the loop so that a ply can take over earlier values: plies (1, 0.2),
  // (blank, blank), (2, blank) become materials 1, 1, 2, each 0.2 thick.
  int material = 0;
  double thickness = 0.0;
  for (std::size_t ply = first; ply + SOUT <= fields.Size(); ply += kPlyFields) {
    // A ply that has its first three fields but no SOUT makes the whole card unreadable.
    if (ply + SOUT == fields.Size()) return std::nullopt;
    if (fields.Int(ply + MID) != 0) material = fields.Int(ply + MID);
    // A negative thickness falls below the tolerance too and is treated as none.
    if (fields.Real(ply + T) >= kZeroTolerance) {
      thickness = fields.Real(ply + T);
    } else if (thickness != 0.0 && !fields.IsBlank(ply + T)) {
      // A solver refuses a thickness that is given and none, where a blank repeats the one before.
      Warn("ply " + std::to_string((ply - first) / kPlyFields + 1) + ": its T of " +
           std::string(fields.Text(ply + T)) +
           " is no thickness; it takes that of the ply before it");
    }
    // Tested after the values are carried over, so only a ply with nothing before it to repeat can
    // fail.
    if (material == 0) ThrowError(Message::FirstPlyWithoutMaterial);
    if (thickness == 0.0) ThrowError(Message::FirstPlyWithoutThickness);
    plies.materials.push_back(material);
    plies.thicknesses.push_back(thickness);
    plies.angles.push_back(fields.Real(ply + THETA));
    fields.WarnOfUnknownWord(ply + SOUT, "SOUT", {"YES", "NO"}, "NO");
    plies.outputs.push_back(fields.Text(ply + SOUT) == "YES" ? 1 : 0);
  }
  return plies;
}

void WriteLaminate(const Laminate& laminate) {
  const int plyCount = laminate.GetNumberPiles();
  // Beyond the end of the list Get would give its default and the card would show plies of
  // thickness 0, so this is tested before the card is begun. cmp_greater compares the values
  // rightly even if one side is unsigned.
  if (std::cmp_greater(plyCount, laminate.GetThicknessGroup().Size())) {
    const MessageSubject subject("PCOMP", laminate.id);
    return ReportError("it counts more plies than it holds; not written");
  }
  CardWriter card("PCOMP", PropertyCardCount);
  card.Int(laminate.id).Real(laminate.GetBottomPilesPos()).Real(laminate.GetNonStructuralMass());
  // A negative limit is raised to 0 and so written as a blank.
  card.RealOrBlank(std::max(laminate.GetMaxShearStress(), 0.0));
  card.Text(TextOf(kFailureTheories, laminate.GetFailureTheory()));
  for (const double value : {laminate.GetTempReference(), laminate.GetStructDamping()}) {
    // A blank TREF or GE is held as NaN, which equals nothing, not even itself, so only isnan can
    // find it.
    std::isnan(value) ? card.Blank() : card.Real(value);
  }
  card.Text(TextOf(kLaminateOptions, laminate.GetLaminateOptions()));
  for (int ply = 0; ply < plyCount; ++ply) {
    card.Int(laminate.GetMaterialIdGroup().Get(ply, 0))
        .Real(laminate.GetThicknessGroup().Get(ply, 0.0))
        .Real(laminate.GetOrientationAngleGroup().Get(ply, 0.0))
        .Text(laminate.GetStressStrainOutputGroup().Get(ply, 0) == 1 ? "YES" : "NO");
  }
  card.End();
}

}  // namespace

// A fifth value is the property's own thickness behind the corners: {1, 1, 3, 3, 2} gives 2, {3,
// 3, 3, 3} gives 3 and an empty group 0.
double ShellThickness(const QxVmkDataShellProperty& shell) {
  constexpr std::size_t kCorners = 4;
  const QxVmkGroupDouble thicknesses = shell.GetThicknessGroup();
  return thicknesses.Get(thicknesses.Size() > kCorners ? kCorners : 0, 0.0);
}

// Plies of 0.1 and 0.2 give 0.3, or 0.6 when the laminate is symmetric.
double LaminateThickness(const QxVmkDataLaminateShellProperty& laminate) {
  const std::vector<double> plies = ToVector(laminate.GetThicknessGroup());
  const double listed = std::accumulate(plies.begin(), plies.end(), 0.0);
  return laminate.GetLaminateOptions() == LaminateOption::Symmetric ? 2 * listed : listed;
}

bool ReadCardPSHELL(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  using namespace pshell;
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  // A solver refuses a shell without stiffness, and a material made up would change what it means.
  if (fields->Int(MID1) == 0 && fields->Int(MID2) <= 0) {
    ThrowError("it gives neither MID1 nor MID2, so it has no material; card left out");
  }
  Warn(Message::PshellFieldsUnused);
  if (fields->IsBlank(MID2)) {
    StorePlane<QxVmkDataPlaneStressProperty>(*model, "Plane Stress", *fields);
  } else if (fields->Int(MID2) == kPlaneStrainMid2) {
    StorePlane<QxVmkDataPlaneStrainProperty>(*model, "Plane Strain", *fields);
  } else {
    StoreShell(*model, *fields);
  }
  if (fields->AnyGiven(MID4)) Warn("the coupling material MID4 is left out");
  return true;
}

bool ReadCardPCOMP(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  // MID1 is 9, both the place of the first ply and the number of fields that OpenCard is asked
  // for.
  enum { PID = 1, Z0, NSM, SB, FT, TREF, GE, LAM, MID1 };
  const auto fields = OpenCard(card, MID1);
  if (!fields) return false;
  const std::optional<Plies> plies = ReadPlies(*fields, MID1);
  if (!plies) return false;

  auto& laminate = CreateProperty<Laminate>(*model, "Lamina Shell", fields->Int(PID));
  laminate.SetNonStructuralMass(fields->Real(NSM));
  laminate.SetMaxShearStress(fields->Real(SB));
  laminate.SetFailureTheory(ParseFailureTheory(fields->Text(FT)));
  laminate.SetTempReference(fields->IsBlank(TREF) ? kPlyMaterialValue : fields->Real(TREF));
  laminate.SetStructDamping(fields->IsBlank(GE) ? kPlyMaterialValue : fields->Real(GE));
  laminate.SetLaminateOptions(ParseLaminateOption(fields->Text(LAM)));
  laminate.SetNumberPiles(static_cast<int>(plies->materials.size()));
  laminate.SetMaterialIdGroup(plies->materials);
  laminate.SetThicknessGroup(plies->thicknesses);
  laminate.SetOrientationAngleGroup(plies->angles);
  laminate.SetStressStrainOutputGroup(plies->outputs);
  // The property as a whole has to name one material and takes that of the first ply.
  laminate.SetMaterial(laminate.GetMaterialIdGroup().Get(0, 0));
  // Must follow the thicknesses and the laminate option, since LaminateThickness reads both from
  // the property. Plies of 0.1 and 0.2 under SYM give a default Z0 of -0.3.
  laminate.SetBottomPilesPos(fields->RealOr(Z0, -LaminateThickness(laminate) / 2));
  return true;
}

bool WriteCardPSHELL(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataShellProperty>(*model, PropertyType::Shell, WriteShell);
}

bool WriteCardPSHELLPlaneStress(QxVmkDataObjectSet* model) {
  return WritePlanes<QxVmkDataPlaneStressProperty>(*model, PropertyType::PlaneStress, 0);
}

bool WriteCardPSHELLPlaneStrain(QxVmkDataObjectSet* model) {
  return WritePlanes<QxVmkDataPlaneStrainProperty>(*model, PropertyType::PlaneStrain,
                                                   kPlaneStrainMid2);
}

bool WriteCardPCOMP(QxVmkDataObjectSet* model) {
  return ForEachProperty<Laminate>(*model, PropertyType::LaminateShell, WriteLaminate);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
