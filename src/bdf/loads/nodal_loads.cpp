/*
 * Reads and writes loads that act on grids or on the whole model. The readers resolve the
 * coordinate system and grids of a card, fold its scale factor into the vector and file the result
 * through AddLoadValues; the RFORCE reader only warns. The writers walk the model's loads by type
 * and put their values out unscaled, mostly behind a scale of 1.0.
 */
#include "src/bdf/loads/nodal_loads.h"

#include <map>

#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/enforced_motion.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// A scale factor, and the three components behind it.
Vec3 ScaledVector(const CardFields& fields, std::size_t scale) {
  // With a scale of 10 and components 0, 0, -1 the result is 0, 0, -10, which WriteVector puts out
  // as scale 1.0 with that vector.
  return ScaleVector(fields.Real(scale), fields.Reals<3>(scale + 1));
}

bool ReadGridLoad(QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card, LoadType type) {
  enum { SID = 1, G, CID, F, N1, N2, N3, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const int system = RequireSystem(model, fields->Int(CID));
  // Only the load is left out when the grid is missing; the card still counts as read.
  if (RequireGrid(model, fields->Int(G))) {
    AddLoadValues(model, fields->Int(SID),
                  {type, system, fields->Ints<1>(G), ScaledVector(*fields, F)});
  }
  return true;
}

CardWriter& WriteVector(CardWriter& card, const CollectedLoad& load, double scale = 1.0) {
  return card.Int(load.system).Real(scale).Reals(std::span(load.values).first<3>());
}

bool WriteGridLoads(const QxVmkDataObjectSet& model, LoadType type, std::string_view name) {
  ForEachLoad(model, type, [&](const CollectedLoad& load) {
    // The CardWriter is a temporary that WriteVector hands back by reference, so End has to be in
    // the same expression.
    WriteVector(CardWriter(name, LoadBannerCount).Int(load.sid).Int(load.id), load).End();
  });
  return true;
}

}  // namespace

bool ReadCardFORCE(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadGridLoad(*model, card, LoadType::Force);
}

bool ReadCardMOMENT(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadGridLoad(*model, card, LoadType::Moment);
}

bool ReadCardGRAV(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, CID, A, N1, N2, N3, MB };
  // The count ends before MB, which is not read.
  const auto fields = OpenCard(card, MB);
  if (!fields) return false;
  // Gravity names no grid, so id 0 takes that place.
  AddLoadValues(*model, fields->Int(SID),
                {LoadType::Gravity, RequireSystem(*model, fields->Int(CID)), std::array{0},
                 ScaledVector(*fields, A)});
  return true;
}

bool ReadCardACCEL1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, CID, A, N1, N2, N3, kFieldCount, G1 = 9 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const int system = RequireSystem(*model, fields->Int(CID));
  std::vector<int> grids = ExpandPointList(fields->From(G1));
  std::erase_if(grids, [model](int id) { return !RequireGrid(*model, id); });
  // Targets are resolved here because the domain of each one decides: one SID can give a load in a
  // static step and only a warning in a dynamic one.
  for (const QxLoadTarget& target : ResolveLoadTargets(*model, fields->Int(SID))) {
    // In a dynamic step the model takes an acceleration as enforced motion.
    if (target.domain == LoadDomain::Static) {
      AddLoadValues(*model, target,
                    {LoadType::Acceleration, system, grids, ScaledVector(*fields, A)});
    } else {
      Warn("in a dynamic subcase this load is left out");
    }
  }
  return true;
}

bool ReadCardRFORCE(QxVmkDataObjectSet*, const QxVmkTransBaseObj* card) {
  constexpr std::size_t kFieldCount = 12;
  if (!OpenCard(card, kFieldCount)) return false;
  Warn(Message::RforceNotTranslated);
  return true;
}

bool WriteCardsFORCE(QxVmkDataObjectSet* model) {
  return WriteGridLoads(*model, LoadType::Force, "FORCE");
}

bool WriteCardsMOMENT(QxVmkDataObjectSet* model) {
  return WriteGridLoads(*model, LoadType::Moment, "MOMENT");
}

bool WriteCardsGRAV(QxVmkDataObjectSet* model) {
  ForEachLoad(*model, LoadType::Gravity, [](const CollectedLoad& load) {
    // A blank closes the card where MB would stand.
    WriteVector(CardWriter("GRAV", LoadBannerCount).Int(load.sid), load).Blank().End();
  });
  return true;
}

bool WriteCardsACCEL1(QxVmkDataObjectSet* model) {
  struct Card {
    CollectedLoad load;
    std::vector<int> grids;
  };
  std::map<int, Card> cards;  // by SID
  WriteEnforcedMotion(*model, LoadType::Acceleration, [&cards](const CollectedLoad& load) {
    cards.try_emplace(load.sid, Card{load}).first->second.grids.push_back(load.id);
  });
  for (const auto& [sid, card] : cards) {
    // The two blanks bring the grids to field 9, where ReadCardACCEL1 looks for G1.
    WriteVector(CardWriter("ACCEL1", LoadBannerCount).Int(sid), card.load)
        .Blank(2)
        .Ints(card.grids)
        .End();
  }
  return true;
}

bool WriteCardsRFORCEAcceleration(QxVmkDataObjectSet* model) {
  ForEachLoad(*model, LoadType::AngularAcceleration, [](const CollectedLoad& load) {
    CardWriter card("RFORCE", LoadBannerCount);
    // The scale of 0.0 removes the velocity part, and the 1.0 in the RACC field makes the same
    // vector an angular acceleration. WriteCardsRFORCEVelocity does the reverse with scale 1.0 and
    // no RACC.
    WriteVector(card.Int(load.sid).Int(load.id), load, 0.0).Blank().Real(1.0).End();
  });
  return true;
}

bool WriteCardsRFORCEVelocity(QxVmkDataObjectSet* model) {
  return WriteGridLoads(*model, LoadType::AngularVelocity, "RFORCE");
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
