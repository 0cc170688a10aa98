/*
 * Builds the decks for the load tests and resolves a written deck from its case control down to
 * single cards. Subcase finds a selected id with Selected, expands a combination with Members and
 * collects the cards with CardsOfSet; Exchanges does the same for heat exchange with an ambient
 * point. These lookups read the last written deck, so they need a translation or a Write first.
 * Step, GiveSets, AddLoad and LoadsOf work on the model in memory instead.
 */
#include "tests/bdf/loads/load_test.h"

#include <boost/algorithm/string.hpp>

#include "src/bdf/share/entries/load_entries.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The cards that a set selected by LOAD, or excited by a dynamic load, may hold. TEMP is missing
// because Subcase reads it through TEMPERATURE(LOAD). A set with none of these cards fails the
// check in CardsOfSet, so a newly written kind of load card has to be added here.
const Lines kLoadCards = {"FORCE",  "MOMENT", "GRAV",  "ACCEL1", "RFORCE", "PLOAD1",
                          "PLOAD4", "SPCD",   "SLOAD", "QVOL",   "QBDY1",  "TEMPBC"};

// Blank fields are kept, so an index always means the same field: 0 is the card's name and 1 its
// id.
Lines Split(const std::string& card) {
  Lines fields;
  boost::split(fields, card, [](char c) { return c == ','; });
  return fields;
}

// "FORCE,33,2,0,1.,1.,0.,0." becomes "FORCE,2,0,1.,1.,0.,0.", which lets tests compare cards whose
// SIDs were renumbered. The card must have at least two fields.
std::string WithoutField1(const std::string& card) {
  Lines fields = Split(card);
  fields.erase(fields.begin() + 1);
  return boost::join(fields, ",");
}

}  // namespace

std::string LoadTest::Deck(int sol, const std::string& caseControl, const std::string& cards) {
  return "SOL " + std::to_string(sol) + "\nCEND\n" + caseControl + R"(
      BEGIN BULK
      GRID,1,,0.,0.,0.
      GRID,2,,1.,0.,0.
      GRID,3,,1.,1.,0.
      GRID,4,,0.,1.,0.
      GRID,5,,0.,0.,1.
      GRID,6,,1.,0.,1.
      GRID,7,,1.,1.,1.
      GRID,8,,0.,1.,1.
      GRID,20,,3.,4.,0.
      CHEXA,1,1,1,2,3,4,5,6
      ,7,8
      CQUAD4,2,2,1,2,3,4
      CBEAM,3,3,1,20,0.,0.,1.
      PSOLID,1,1
      PSHELL,2,1,.1,1,,1
      PBEAM,3,1,1.,1.,1.,,1.
      MAT1,1,1000.,,.25
      )" +
         cards + "\nENDDATA";
}

void LoadTest::Translate(int sol, const std::string& caseControl, const std::string& cards) {
  DeckTest::Translate(Deck(sol, caseControl, cards));
}

Lines LoadTest::Subcase(int place) const {
  Lines cards;
  const auto add = [&cards](const Lines& more, const std::string& suffix = "") {
    for (const std::string& card : more) cards.push_back(card + suffix);
  };
  // This order, constraints, temperatures, static loads and then dynamic loads, is what tests with
  // ElementsAre rely on. Within a set the cards stay in deck order.
  add(CardsOfSet(Selected(place, "SPC"), {"SPC1", "SPC"}));
  add(CardsOfSet(Selected(place, "MPC"), {"MPC"}));
  add(CardsOfSet(Selected(place, "TEMPERATURE(LOAD)"), {"TEMP"}));
  for (const int sid : Members(Selected(place, "LOAD"), "LOAD")) add(CardsOfSet(sid, kLoadCards));
  for (const int sid : Members(Selected(place, "DLOAD"), "DLOAD")) {
    for (const std::string& excitation : CardsOfSet(sid, {"TLOAD1", "RLOAD2"})) {
      // The excitation has already lost its SID, so field 1 is now the set it excites:
      // "TLOAD1,41,,LOAD,1" leads to set 41. That id is removed as well before the card becomes
      // the suffix.
      add(CardsOfSet(std::stoi(Split(excitation)[1]), kLoadCards),
          " by " + WithoutField1(excitation));
    }
  }
  return cards;
}

// Starts from each SPC of the selected set, as its grid is the ambient point and its value the
// temperature, and looks for the CONV and RADBC cards that name this point.
Lines LoadTest::Exchanges(int place) const {
  const auto find = [this](const std::string& id, const std::string& name) {
    // CardsOfSet serves here for any card with its id in field 1. The id is gone from the result,
    // so every later field moves down by one. A missing card throws.
    return Split(CardsOfSet(std::stoi(id), {name}).at(0));
  };
  Lines found;
  for (const std::string& held : CardsOfSet(Selected(place, "SPC"), {"SPC"})) {
    const Lines spc = Split(held);
    const auto add = [&](const std::string& name, const Lines& face, const std::string& values) {
      found.push_back(name + " on " + face[1] + "/" + face[2] + " with " + values + " to " +
                      spc[3]);
    };
    for (const std::string& card : Cards()) {
      const Lines fields = Split(card);
      if (fields[0] == "CONV" && fields[5] == spc[1]) {
        // The film coefficient is reached in two steps, from the CONV to its PCONV and from there
        // to the MAT4.
        add("CONV", find(fields[1], "CHBDYE"), find(find(fields[2], "PCONV")[1], "MAT4").at(4));
      } else if (fields[0] == "RADBC" && fields[1] == spc[1]) {
        const Lines face = find(fields[4], "CHBDYE");
        const Lines material = find(face.at(5), "RADM");
        // The values are the absorptivity and emissivity of the RADM, followed by the view factor
        // of the RADBC.
        add("RADBC", face, material[1] + " " + material[2] + " " + fields[2]);
      }
    }
  }
  return found;
}

// Returns the first step of the subcase and throws if there is none.
QxVmkDataAnalysisStep& LoadTest::Step(int subcaseId) const {
  return *GroupToVector<QxVmkDataAnalysisStep>(
              Get<QxVmkDataSubCase>(subcaseId).GetAnalysisStepGroup())
              .at(0);
}

void LoadTest::GiveSets(int subcaseId, int loadSetId, int spcSetId) {
  Add<QxVmkDataLoadSet>("default", loadSetId);
  Step(subcaseId).SetLoadSet(loadSetId);
  if (spcSetId == 0) return;
  Add<QxVmkDataConstrainSet>("default", spcSetId)
      .GetConstrainGroup()
      .PushBack(QxVmkDataSinglePointConstrain::New("ST single point constrain"));
  Step(subcaseId).SetSpcSet(spcSetId);
}

// Fills the load and files it under its type, creating the group on first use. The FEM data is
// returned so that a test can then override or break what was set here.
QxVmkDataFemDynamic& LoadTest::AddLoad(int loadSetId, LoadType type, StandInLoad* load,
                                       const std::vector<int>& ids,
                                       const std::vector<double>& values) {
  auto& set = Get<QxVmkDataLoadSet>(loadSetId);
  const QxVmkDictInt32Pointer groups = set.GetLoadGroupDict();
  const int key = static_cast<int>(type);
  if (!groups.HasKey(key)) set.InsertLoadGroupDict(key, QxVmkDataLoadGroup::New("default"));
  dynamic_cast<QxVmkDataLoadGroup&>(*groups.GetValue(key, nullptr)).GetLoadGroup().PushBack(load);
  QxVmkDataFem& fem = *load->GetFemDynamic()->GetFem();
  // The values are shared out evenly: one entry with six values gets six per entry. Empty ids
  // count as one entry, which avoids a division by zero; otherwise ids must hold at least one
  // whole entry.
  const std::size_t entries = ids.empty() ? 1 : ids.size() / fem.GetNIds();
  fem.SetNValues(static_cast<int>(values.size() / entries));
  load->GetFemDynamic()->SetDomainDependent(1);
  load->GetFemDynamic()->GetFem()->SetIdGroup(ids);
  load->GetFemDynamic()->GetFem()->SetValueDoubleGroup(values);
  return *load->GetFemDynamic();
}

// Without a group of this type the result is empty, so a caller's at(0) throws.
std::vector<StandInLoad*> LoadTest::LoadsOf(int loadSetId, LoadType type) const {
  const auto* group = GetLoadGroupOfType(Get<QxVmkDataLoadSet>(loadSetId), type);
  return group ? GroupToVector<StandInLoad>(group->GetLoadGroup()) : std::vector<StandInLoad*>();
}

// Counts place down at each SUBCASE, so it is 0 only inside the wanted one and negative after it.
// Matching from the start of the line keeps LOAD from finding DLOAD= or TEMPERATURE(LOAD)=. The
// result 0 means that nothing is selected.
int LoadTest::Selected(int place, const std::string& keyword) const {
  for (const std::string& line : CaseControl()) {
    if (line.starts_with("SUBCASE")) --place;
    if (place == 0 && line.starts_with(keyword + "=")) {
      return std::stoi(line.substr(keyword.size() + 1));
    }
  }
  EXPECT_LE(place, 0) << "there is no such subcase";
  return 0;
}

Lines LoadTest::CardsOfSet(int sid, const Lines& names) const {
  Lines cards;
  for (const std::string& card : Cards()) {
    const Lines fields = Split(card);
    if (std::ranges::count(names, fields[0]) > 0 && fields[1] == std::to_string(sid)) {
      cards.push_back(WithoutField1(card));
    }
  }
  // Checks both ways: a selected id must have cards, and 0, which stands for no selection, must
  // have none.
  EXPECT_EQ(cards.empty(), sid == 0) << names.front() << " set " << sid << " in\n" << written;
  return cards;
}

// "LOAD,5,1.,1.,6,1.,7" gives 6 and 7. An id without a combination is its own only member, and 0
// passes through unchanged.
std::vector<int> LoadTest::Members(int sid, const std::string& combination) const {
  for (const std::string& card : Cards(combination)) {
    const Lines fields = Split(card);
    if (std::stoi(fields[1]) != sid) continue;
    std::vector<int> members;
    for (std::size_t i = 4; i < fields.size(); i += 2) {
      // The factors are dropped from the result, so any other than 1. would make Subcase show
      // wrong values; hence the check.
      EXPECT_EQ(fields[2] + " " + fields[i - 1], "1. 1.") << card;
      members.push_back(std::stoi(fields[i]));
    }
    return members;
  }
  return {sid};
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
