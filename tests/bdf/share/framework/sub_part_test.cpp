/*
 * Drives the import and export loops of a translator part with small lambdas in place of real card
 * handlers. The fixture is itself such a part, so the tests can fill its tables of importers and
 * exporters directly; the lambdas note in `done` what ran, and EndCall collects the messages. The
 * last test leaves the lambdas and sends whole decks through two round trips.
 */
#include "src/bdf/share/framework/sub_part.h"

#include "host/app/message_report.h"
#include "src/bdf/share/framework/translator_globals.h"
#include "src/bdf/share/text/messages.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Has a type and a number but no Python object, which is enough because the lambdas ask for
// nothing more than GetId.
struct PlainCard : QxVmkTransBaseObj {
  PlainCard(std::string cardName, int cardId) : name(std::move(cardName)), id(cardId) {}
  std::string GetType() const override { return name; }
  const boost::python::api::object* GetObject() const override { return nullptr; }
  int GetId() const override { return id; }

  std::string name;
  int id;
};

class SubPart : public DeckTest, public QxVmkNastranFemSubPart {
 protected:
  SubPart() : QxVmkNastranFemSubPart("kind") {}

  // Takes the messages away as it reads them, so a second call finds none.
  static Lines EndCall() {
    ClearTranslatorGlobals();
    return bdfhost::MakeMessageReport(QxVmkTakeMessages()).lines;
  }

  std::vector<int> done;
};

TEST_F(SubPart, AFailingCardIsNamedAndCostsOnlyItself) {
  // emplace_back returns the new entry, and as the ids are positive the comparison reports
  // success.
  importers["GOOD"] = [this](auto*, auto* card) { return done.emplace_back(card->GetId()) > 0; };
  importers["REFUSED"] = [](auto*, auto*) { return false; };
  importers["BROKEN"] = [](auto*, auto*) -> bool { throw std::out_of_range(""); };
  // The part is given pointers to these, so the array has to last until ImportCards is done.
  const PlainCard cards[] = {{"GOOD", 1},    {"REFUSED", 2}, {"BROKEN", 3},
                             {"UNKNOWN", 4}, {"GOOD", 5},    {"GOOD", 6}};
  // The last argument is a rank: card 6 has 0 and is imported before the others, which have 2 and
  // keep the order in which they were added. Hence 6, 1, 5.
  for (const PlainCard& card : cards) AddCard(&card, card.name, card.id == 6 ? 0 : 2);
  ImportCards(&model);
  EXPECT_THAT(done, ElementsAre(6, 1, 5));
  EXPECT_THAT(EndCall(), ElementsAre("warning 26: REFUSED 2: card not translated",
                                     "warning 26: BROKEN 3: card not translated",
                                     "warning 26: UNKNOWN 4: card not translated"));
  EXPECT_THAT(EndCall(), IsEmpty());
}

TEST_F(SubPart, AFailingKindIsNamedAndCostsOnlyItself) {
  exporters[1] = [](auto*) -> bool { throw std::out_of_range(""); };
  exporters[2] = [](auto*) { return false; };
  exporters[4] = [this](auto*) { return done.emplace_back(4) > 0; };
  // Kind 4 is added twice and must be exported once. Kind 3 has no exporter, which gives a
  // warning, whereas the kinds that throw or return false share one error.
  for (const int kind : {1, 4, 2, 3, 4}) AddExportKind(kind);
  ExportAll(&model);
  EXPECT_THAT(done, ElementsAre(4));
  EXPECT_THAT(
      EndCall(),
      ElementsAre("error: kind 1, 2: some or all of its cards are missing from the deck (2 times)",
                  "warning: kind 3: there is no card for it; not written"));
}

TEST_F(SubPart, KindsAreWrittenInTheOrderThatTheDeckIsReadAgain) {
  ExportAll(&model);  // none yet
  // Kind 4 is left without a card and comes first. The others follow by card name, PELAS before
  // PROD, and kinds 1 and 3, both PROD, keep the order in which they were added: 4, 2, 1, 3.
  cardOfKind = CardsOfKinds({{1, "PROD"}, {2, "PELAS"}, {3, "PROD"}});
  for (const int kind : {1, 4, 2, 3}) {
    AddExportKind(kind);
    exporters[kind] = [this, kind](auto*) { return done.emplace_back(kind) > 0; };
  }
  ExportAll(&model);
  EXPECT_THAT(done, ElementsAre(4, 2, 1, 3));
}

// An import makes some objects on the side, after those of the deck's own cards: the property of a
// CELAS2, the type of a TABLED1 that a dynamic load names. The second round trip reads them from
// cards of their own, which come in order of name.
TEST_F(SubPart, WhatAnImportMakesOnTheSideComesBackInItsPlace) {
  const std::string mesh = "GRID,1\nGRID,2,,1.\nGRID,3,,1.,1.\nGRID,4,,0.,1.\n";
  for (const std::string& deck : {
           mesh + "CROD,1,7,1,2\nPROD,7,1,1.\nCELAS2,5,100.,2,1,3,1\nMAT1,1,2.1e5,,.3",
           mesh + "CTRIAR,1,1,1,2,3\nCTRIA6,2,1,1,2,3,4,1,2\nPSHELL,1,1,.1\nMAT1,1,2.1e5,,.3",
           mesh + "CROD,1,7,1,2\nCQUAD4,2,8,1,2,3,4\nPROD,7,1,1.\nPSHELL,8,1,.1\nMAT1,1,2.1e5",
           // No subcase writes the RLOAD1, so the tables of frequency come back as ones of time.
           std::string(
               "SOL 112\nCEND\nSUBCASE 1\nDLOAD = 2\nBEGIN BULK\nTABLED1,3\n,0.,1.,1.,2.,ENDT\n"
               "TABLED1,9\n,0.,1.,1.,2.,ENDT\nTABLED2,2,.5\n,0.,1.,1.,2.,ENDT\nRLOAD1,2,30,,,9\n"
               "RLOAD1,2,31,,,2\nFORCE,30,1,,1.,1.\nFORCE,31,1,,1.,1."),
       }) {
    Reset();
    Translate(deck);
    const Lines once = Cards();
    // Reads the deck just written. Its cards must match the first result in text and in order, so
    // an object that changed its number or place would show.
    Translate(std::string(written));
    EXPECT_EQ(Cards(), once) << deck;
  }
  Reset();
  Translate(mesh + "CROD,1,7,1,2\nPROD,7,1,1.\nCELAS2,5,100.,2,1,3,1\nMAT1,1,2.1e5,,.3");
  Lines properties = Cards();
  std::erase_if(properties, [](const std::string& card) { return !card.starts_with("P"); });
  // The CELAS2 has no property of its own in the deck, so one is made with number 8, the next
  // after PROD 7. It is written first because PELAS sorts before PROD.
  EXPECT_THAT(properties, ElementsAre("PELAS,8,100.,0.,0.", "PROD,7,1,1.,0.,0.,0."));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
