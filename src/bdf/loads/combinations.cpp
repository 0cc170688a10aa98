/*
 * Turns LOAD and DLOAD cards into recorded terms, each a member set, the combination that takes it
 * and a factor, and writes such cards from the terms that the export context has gathered.
 */
#include "src/bdf/loads/combinations.h"

#include <set>

#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_targets.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The terms hold ids without factors, so every scale is 1.0: set 10 with members 3 and 5 gives 10,
// 1.0, 1.0, 3, 1.0, 5.
void WriteCombinations(std::string_view name, const QxVmkNastranLoadExportContext::Terms& terms) {
  for (const auto& [sid, members] : terms) {
    CardWriter card(name, LoadBannerCount);
    card.Int(sid).Real(1.0);
    for (const int member : members) card.Real(1.0).Int(member);
    card.End();
  }
}

}  // namespace

bool ReadCardLOAD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, S, S1, L1 };
  const auto fields = OpenCard(card, L1);
  if (!fields) return false;
  const CaseKeyword keyword = fields->Name() == "DLOAD" ? CaseKeyword::Dload : CaseKeyword::Load;
  if (!ReachesSubcase(*model, keyword, fields->Int(SID))) Warn(Message::LoadSetNotSelected);
  std::set<int> listed;
  // Factors and members come in pairs; a last factor with no field after it is not read.
  for (std::size_t i = S1; i + 1 < fields->Size(); i += 2) {
    const int member = fields->Int(i + 1);
    if (!listed.insert(member).second) {
      // A solver refuses the card, where summing the two would be a load that it never had.
      ReportError("member " + std::to_string(member) +
                  " is listed twice; the repetition is left out");
    } else if (member != fields->Int(SID) && IsCombinationId(keyword, member)) {
      // A member with the card's own id is no nesting: it means the plain loads of that set.
      ReportNestedCombination(fields->Name(), member);
    } else {
      // The two scales become one factor: S 2.0 and S1 1.5 record 3.0.
      RecordLoadCombinationTerm(keyword, member, fields->Int(SID),
                                fields->Real(S) * fields->Real(i));
    }
  }
  return true;
}

bool WriteCardsLOAD(QxVmkDataObjectSet*) {
  WriteCombinations("LOAD", LoadExportContext().GetLoadTerms());
  WriteCombinations("DLOAD", LoadExportContext().GetDloadTerms());
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
