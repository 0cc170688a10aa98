#include "src/bdf/loads/combinations.h"

#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_targets.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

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
  for (std::size_t i = S1; i + 1 < fields->Size(); i += 2) {
    RecordLoadCombinationTerm(keyword, fields->Int(i + 1), fields->Int(SID),
                              fields->Real(S) * fields->Real(i));
  }
  return true;
}

bool WriteCardsLOAD(QxVmkDataObjectSet*) {
  WriteCombinations("LOAD", LoadExportContext().GetLoadTerms());
  WriteCombinations("DLOAD", LoadExportContext().GetDloadTerms());
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
