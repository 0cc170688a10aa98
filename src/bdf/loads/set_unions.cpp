/*
 * Finds, for the set id of a constraint card, the selected sets the card belongs to, with one
 * SetUnions object for SPC and one for MPC. The order is fixed: Note takes the ids of the unions,
 * Read files each union under its members, and Expand answers from that and caches the answer. A
 * union read after Expand would be missed for an id already expanded.
 */
#include "src/bdf/loads/set_unions.h"

#include <map>
#include <set>

#include "src/bdf/loads/load_targets.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

class SetUnions {
 public:
  SetUnions(CaseKeyword keyword, Message notSelected)
      : keyword_(keyword), notSelected_(notSelected) {}

  void Note(const QxVmkTransBaseObj& card) { unionIds_.insert(card.GetId()); }

  bool Read(QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card) {
    enum { SID = 1, S1 };
    const auto fields = OpenCard(card, S1);
    if (!fields) return false;
    const int sid = fields->Int(SID);
    // Several cards may share a SID, and only the first warns.
    if (sids_.insert(sid).second && !IsSelected(model, sid)) Warn(notSelected_);
    for (std::size_t i = S1; i < fields->Size(); ++i) {
      const int member = fields->Int(i);
      // A union may list its own id, which then means the plain set of that id; only other unions
      // are refused.
      if (member != sid && unionIds_.contains(member)) {
        ReportNestedCombination(fields->Name(), member);
      } else {
        RecordMember(member, sid);
      }
    }
    return true;
  }

  const std::vector<int>& Expand(QxVmkDataObjectSet& model, int setId) {
    const auto [known, isNew] = expanded_.try_emplace(setId);
    std::vector<int>& selected = known->second;
    if (!isNew) return selected;
    // A union takes the place of a plain set with its id.
    if (!sids_.contains(setId)) RecordMember(setId, setId);
    // If union 100 lists sets 1 and 2, set 1 has the list 1 and 100; with only 100 selected a card
    // of set 1 goes to 100 alone.
    for (const int id : listing_[setId]) {
      if (IsSelected(model, id)) selected.push_back(id);
    }
    if (selected.empty()) Warn(notSelected_);
    return selected;
  }

  // Assigning a new object empties all the containers at once and keeps keyword and message.
  void Reset() { *this = {keyword_, notSelected_}; }

 private:
  void RecordMember(int memberId, int sid) { listing_[memberId].insert(sid); }

  bool IsSelected(QxVmkDataObjectSet& model, int id) const {
    return !FindStepsSelecting(model, keyword_, id).empty();
  }

  CaseKeyword keyword_;
  Message notSelected_;
  std::set<int> unionIds_;
  std::set<int> sids_;
  std::map<int, std::set<int>> listing_;  // by member
  std::map<int, std::vector<int>> expanded_;
};

SetUnions SpcAddMembers(CaseKeyword::Spc, Message::SpcSetNotSelected);
SetUnions MpcAddMembers(CaseKeyword::Mpc, Message::MpcSetNotSelected);

}  // namespace

bool ReadCardSPCADD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return SpcAddMembers.Read(*model, card);
}

void NoteSpcAddId(const QxVmkTransBaseObj& card) { SpcAddMembers.Note(card); }

void NoteMpcAddId(const QxVmkTransBaseObj& card) { MpcAddMembers.Note(card); }

bool ReadCardMPCADD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return MpcAddMembers.Read(*model, card);
}

const std::vector<int>& ExpandSpcAddSet(QxVmkDataObjectSet& model, int setId) {
  return SpcAddMembers.Expand(model, setId);
}

const std::vector<int>& ExpandMpcAddSet(QxVmkDataObjectSet& model, int setId) {
  return MpcAddMembers.Expand(model, setId);
}

void ResetSetUnions() {
  SpcAddMembers.Reset();
  MpcAddMembers.Reset();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
