// The fixture of the load tests: a small mesh, and the written deck as each subcase sees it.
#pragma once

#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class LoadTest : public DeckTest {
 protected:
  // The mesh has the grids 1 to 8 of hexahedron 1 and shell 2 on its bottom. Beam 3, of length 5,
  // runs from grid 1 to grid 20.
  static std::string Deck(int sol, const std::string& caseControl, const std::string& cards);
  void Translate(int sol, const std::string& caseControl, const std::string& cards);

  // The cards that the written subcase at this place, from 1, selects, without their SIDs. Those
  // of a dynamic load are followed by its card: "FORCE,1,0,1.,2.,0.,0. by TLOAD1,,LOAD,41". The
  // test fails when a set that is selected or combined has no card.
  Lines Subcase(int place) const;

  // Convection and radiation in that subcase, as "CONV on 1/2 with 12.5 to 25.": the element and
  // its side, the values, and the ambient temperature.
  Lines Exchanges(int place) const;

  // For models built by hand.
  QxVmkDataAnalysisStep& Step(int subcaseId) const;
  // The subcase's step gets an empty load set of this id, and perhaps a constraint set of its own,
  // which a deck could not select without cards for them.
  void GiveSets(int subcaseId, int loadSetId, int spcSetId = 0);
  QxVmkDataFemDynamic& AddLoad(int loadSetId, LoadType type, StandInLoad* load,
                               const std::vector<int>& ids, const std::vector<double>& values);
  std::vector<StandInLoad*> LoadsOf(int loadSetId, LoadType type) const;

 private:
  int Selected(int place, const std::string& keyword) const;
  Lines CardsOfSet(int sid, const Lines& names) const;
  std::vector<int> Members(int sid, const std::string& combination) const;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
