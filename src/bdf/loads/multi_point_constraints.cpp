/*
 * Turns each MPC card into one constraint object and writes such constraints back as cards.
 * Reading gathers the terms and, only when the grids of the whole equation are found, puts the
 * constraint into the selected sets that ExpandMpcAddSet names; writing goes set by set through
 * CollectMpcData. Reader and writer share the constants of the line layout.
 */
#include "src/bdf/loads/multi_point_constraints.h"

#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/set_unions.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/entries/constraint_entries.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// A line holds two terms, with a blank field after them and one before those of the next line.
constexpr std::size_t kTermsPerLine = 2;
constexpr int kBlanksBetweenLines = 2;

// One constraint, which all its sets share. There must be at least one.
void CreateMultiPointConstrain(QxVmkDataObjectSet& model, const std::vector<int>& mpcSets,
                               const std::vector<MpcTerm>& terms) {
  // Four parallel lists: entry i of each belongs to term i, so they must be filled together.
  std::vector<int> grids;
  std::vector<int> systems;
  std::vector<int> components;
  std::vector<double> coefficients;
  for (const MpcTerm& term : terms) {
    grids.push_back(term.grid);
    systems.push_back(DisplacementSystemOf(model, term.grid));
    components.push_back(term.component);
    coefficients.push_back(term.coefficient);
  }
  auto* mpc = QxVmkDataMultiPointConstrain::New("ST multiple point constrain");
  auto* dynamic = QxVmkDataFemDynamic::New("default");
  auto* fem = QxVmkDataFem::New("default");
  mpc->SetFemDynamic(dynamic);
  dynamic->SetFem(fem);
  fem->SetIdGroup(grids);
  fem->SetValueDoubleGroup(coefficients);
  dynamic->SetCoordinateSystemGroup(systems);
  mpc->SetDegreeOfFreedomGroup(components);
  for (const int id : mpcSets) {
    auto& set = FindOrCreateObject<QxVmkDataConstrainSet>(model, "default", id);
    set.GetConstrainGroup().PushBack(mpc);
  }
}

void WriteCardMPC(int sid, const std::vector<MpcTerm>& terms) {
  CardWriter card("MPC", ConstraintBannerCount);
  card.Int(sid);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    // Blanks go before a term, not after one, so a card of two terms ends without them.
    if (i > 0 && i % kTermsPerLine == 0) card.Blank(kBlanksBetweenLines);
    card.Int(terms[i].grid).Int(terms[i].component).Real(terms[i].coefficient);
  }
  card.End();
}

}  // namespace

bool ReadCardMPC(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, G1, C1, A1, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const std::vector<int>& mpcSets = ExpandMpcAddSet(*model, fields->Int(SID));
  // No subcase selects the set, by itself or through a union. The expansion has warned of it, so
  // the card is not a failure.
  if (mpcSets.empty()) return true;
  std::vector<MpcTerm> terms;
  // The offset i counts from the first term. G1 is field 2, so the terms start at fields 2, 5, 10
  // and 13: i goes 0, 3, 8, 11, because two blanks follow each second term.
  for (std::size_t i = 0; A1 + i < fields->Size(); i += 3) {
    terms.push_back({fields->Int(G1 + i), fields->Int(C1 + i), fields->Real(A1 + i)});
    // Without one of its terms it would be another equation.
    if (!RequireGrid(*model, terms.back().grid)) return false;
    if (terms.size() % kTermsPerLine == 0) i += kBlanksBetweenLines;
  }
  CreateMultiPointConstrain(*model, mpcSets, terms);
  return true;
}

bool WriteCardsMPC(QxVmkDataObjectSet* model) {
  for (const auto* set : ObjectsOf<QxVmkDataConstrainSet>(*model)) {
    const auto equations = CollectMpcData(*model, *set);
    // The warning does not stop the set; the entries that were collected are still written.
    if (!equations.complete) {
      WarnAbout("constraint set", set->id,
                "equations that are incomplete or on no region of nodes are not written");
    }
    for (const std::vector<MpcTerm>& terms : equations.entries) WriteCardMPC(set->id, terms);
  }
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
