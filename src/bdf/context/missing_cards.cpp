#include "src/bdf/context/missing_cards.h"

#include <algorithm>
#include <set>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum CaseKeyword;
using Keywords = std::vector<CaseKeyword>;
using Selection = std::pair<CaseKeyword, int>;

// The keywords that can select a card, by its name or else by its group.
const std::map<std::string, Keywords> kSelectedBy = {
    {"spcs", {Spc}},
    {"spcadds", {Spc}},
    {"mpcs", {Mpc}},
    {"mpcadds", {Mpc}},
    {"loads", {Load}},
    {"load_combinations", {Load}},
    {"dloads", {Dload}},
    {"dload_entries", {Dload}},
    {"methods", {Method}},
    {"frequencies", {Frequency}},
    {"nlparms", {Nlparm}},
    {"tsteps", {Tstep}},
    {"tstepnls", {Tstep}},
    {"tables_sdamping", {Sdamping}},
    {"TEMP", {TemperatureLoad, TemperatureInitial, Ic}},
    {"TEMPD", {TemperatureLoad, TemperatureInitial, Ic}},
    {"TEMPP1", {TemperatureLoad, TemperatureInitial}},
    {"TEMPRB", {TemperatureLoad, TemperatureInitial}},
    {"TEMPBC", {Spc, Load}},
    {"TIC", {Ic}},
};

// Where a card names sets: in the field `first` and, with a stride, in all that follow.
struct Listing {
  Keywords kinds;  // the first gives the set its name
  std::size_t first;
  std::size_t stride = 0;
};
const std::map<std::string, Listing> kListings = {
    {"SPCADD", {{Spc}, 2, 1}},
    {"MPCADD", {{Mpc}, 2, 1}},
    {"LOAD", {{Load}, 4, 2}},
    {"DLOAD", {{Dload}, 4, 2}},
    {"TLOAD1", {{Load, TemperatureLoad}, 2}},
    {"RLOAD1", {{Load, TemperatureLoad}, 2}},
    {"RLOAD2", {{Load, TemperatureLoad}, 2}},
};

std::vector<int> IdsIn(const QxNastranTransObj& card, std::size_t first, std::size_t stride) {
  const CardFields fields(RawFieldsOf(*card.GetObject()));
  std::vector<int> ids = {fields.Int(first)};
  for (std::size_t i = first + stride; stride > 0 && i < fields.Size(); i += stride) {
    ids.push_back(fields.Int(i));
  }
  return ids;
}

std::set<Selection> SetsWithCards(const CardTable& bulk) {
  std::set<Selection> held;
  for (const auto& [group, lists] : bulk) {
    for (const auto& [name, cards] : lists) {
      const auto row = kSelectedBy.find(kSelectedBy.contains(name) ? name : group);
      if (row == kSelectedBy.end()) continue;
      for (const QxNastranTransObj& card : cards) {
        for (const int id : name == "TEMPD" ? IdsIn(card, 1, 2) : std::vector{card.GetId()}) {
          for (const CaseKeyword keyword : row->second) held.insert({keyword, id});
        }
      }
    }
  }
  return held;
}

}  // namespace

void WarnOfMissingCards(const CardTable& bulk) {
  const QxVmkNastranSubPartContext& context = SubPartContext();
  std::set<Selection> settled = SetsWithCards(bulk);
  const auto require = [&](const Keywords& kinds, int id, const std::string& namedBy) {
    const auto isSettled = [&](CaseKeyword kind) { return settled.contains({kind, id}); };
    if (id == 0 || std::ranges::any_of(kinds, isSettled)) return;
    settled.emplace(kinds.front(), id);
    WarnAbout(context.keywordNames.at(kinds.front()), id,
              namedBy + " it, but the deck has no card of it");
  };

  for (const auto& [key, record] : context.subcases) {
    for (const CaseKeyword keyword : {Spc, Mpc, Load, Dload, TemperatureLoad, TemperatureInitial,
                                      Ic, Method, Frequency, Nlparm, Tstep, Sdamping}) {
      require({keyword}, record[keyword], "a subcase selects");
    }
  }
  for (const auto& [group, lists] : bulk) {
    for (const auto& [name, cards] : lists) {
      const auto listing = kListings.find(name);
      if (listing == kListings.end()) continue;
      const auto& [kinds, first, stride] = listing->second;
      for (const QxNastranTransObj& card : cards) {
        for (const int id : IdsIn(card, first, stride)) require(kinds, id, name + " names");
      }
    }
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
