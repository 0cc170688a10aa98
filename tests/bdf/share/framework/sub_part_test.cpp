#include "src/bdf/share/framework/sub_part.h"

#include "host/app/message_report.h"
#include "src/bdf/share/framework/translator_globals.h"
#include "src/bdf/share/text/messages.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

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

  static Lines EndCall() {
    ClearTranslatorGlobals();
    return bdfhost::MakeMessageReport(QxVmkTakeMessages()).lines;
  }

  std::vector<int> done;
};

TEST_F(SubPart, AFailingCardIsNamedAndCostsOnlyItself) {
  importers["GOOD"] = [this](auto*, auto* card) { return done.emplace_back(card->GetId()) > 0; };
  importers["REFUSED"] = [](auto*, auto*) { return false; };
  importers["BROKEN"] = [](auto*, auto*) -> bool { throw std::out_of_range(""); };
  const PlainCard cards[] = {{"GOOD", 1},    {"REFUSED", 2}, {"BROKEN", 3},
                             {"UNKNOWN", 4}, {"GOOD", 5},    {"GOOD", 6}};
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
  for (const int kind : {1, 4, 2, 3, 4}) AddExportKind(kind);
  ExportAll(&model);
  EXPECT_THAT(done, ElementsAre(4));
  EXPECT_THAT(
      EndCall(),
      ElementsAre("error: kind 1, 2: some or all of its cards are missing from the deck (2 times)",
                  "warning: kind 3: there is no card for it; not written"));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
