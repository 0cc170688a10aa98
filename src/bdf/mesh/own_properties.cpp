#include "src/bdf/mesh/own_properties.h"

#include <boost/container_hash/hash.hpp>
#include <unordered_map>
#include <vector>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/welds.h"
#include "src/bdf/share/geometry/face_ids.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct OwnProperty {
  QxVmkDataMeshElementSet* set;
  std::size_t row;
  std::string_view card;
  ShellSection section;
  SectionDifferences differences;
};

std::vector<OwnProperty> ownProperties;

struct NewProperty {
  QxVmkDataMeshElementSet* set;
  std::size_t row;
  std::function<void(QxVmkDataObjectSet&, int)> make;
};

std::vector<NewProperty> newProperties;

// Shells of one property whose sections are held alike.
struct SectionKey {
  bool operator==(const SectionKey&) const = default;

  int propertyId;
  HeldSection section;
};

struct SectionKeyHash {
  std::size_t operator()(const SectionKey& key) const {
    const HeldSection& held = key.section;
    std::size_t hash = boost::hash_value(key.propertyId);
    boost::hash_combine(hash, held.angle);
    boost::hash_combine(hash, held.offset);
    boost::hash_range(hash, held.thicknesses.begin(), held.thicknesses.end());
    boost::hash_range(hash, held.fibres.begin(), held.fibres.end());
    return hash;
  }
};

// The property that the shells of one section get: a copy made for the first of them, or the
// shared property itself when no other shell uses it.
struct SectionUse {
  std::size_t shellCount = 0;
  int propertyId = 0;
};

// How many shells use each property that some of them differ from. Every id in use is reserved,
// so that no copy takes it.
std::unordered_map<int, std::size_t> CountShellsAndReserveIds(const QxVmkDataObjectSet& model) {
  std::unordered_map<int, std::size_t> shellCounts;
  for (const OwnProperty& own : ownProperties) {
    shellCounts.emplace(own.set->GetPropertyGroup().Get(own.row, 0), 0);
  }
  QxVmkNastranSubPartContext& context = SubPartContext();
  for (const auto* set : ObjectsOf<QxVmkDataMeshElementSet>(model)) {
    const bool isShell = IsShell(set->GetType());
    for (const int id : ToVector(set->GetPropertyGroup())) {
      context.ReserveId(IdKind::Property, id);
      if (!isShell) continue;
      if (const auto counted = shellCounts.find(id); counted != shellCounts.end()) {
        ++counted->second;
      }
    }
  }
  return shellCounts;
}

}  // namespace

void GiveOwnProperty(QxVmkDataMeshElementSet& set, std::string_view card,
                     const ShellSection& section, SectionDifferences differences) {
  ownProperties.push_back({&set, set.GetIdGroup().Size() - 1, card, section, differences});
}

void GiveNewProperty(QxVmkDataMeshElementSet& set,
                     std::function<void(QxVmkDataObjectSet& model, int id)> make) {
  newProperties.push_back({&set, set.GetIdGroup().Size() - 1, std::move(make)});
}

void AddOwnProperties(QxVmkDataObjectSet& model) {
  if (ownProperties.empty() && newProperties.empty()) return;
  const std::unordered_map<int, std::size_t> shellCounts = CountShellsAndReserveIds(model);
  QxVmkNastranSubPartContext& context = SubPartContext();
  for (const auto& [set, row, make] : newProperties) {
    const int id = context.NextId(IdKind::Property);
    make(model, id);
    set->GetPropertyGroup().Set(row, id);
  }
  newProperties.clear();
  const std::set<int> patches = PatchPropertyIds(model);

  // Shells share a section that their cards would give alike; the first of them gives its values.
  std::vector<HeldSection> held;
  std::vector<SectionKey> keys;
  held.reserve(ownProperties.size());
  keys.reserve(ownProperties.size());
  std::unordered_map<SectionKey, SectionUse, SectionKeyHash> uses;
  for (const auto& [set, row, card, section, differences] : ownProperties) {
    const int shared = set->GetPropertyGroup().Get(row, 0);
    held.push_back(HeldByProperty(model, shared, section));
    keys.push_back({shared, AsWritten(held.back())});
    ++uses[keys.back()].shellCount;
  }

  for (std::size_t i = 0; i < ownProperties.size(); ++i) {
    const auto& [set, row, card, section, differences] = ownProperties[i];
    const SectionKey& key = keys[i];
    // A deck that was written so comes back with the properties it had.
    SectionUse& use = uses.at(key);
    const bool takesAll = use.shellCount == shellCounts.at(key.propertyId);
    if (patches.contains(key.propertyId) && !takesAll) {
      const MessageSubject subject(card, set->GetIdGroup().Get(row, 0));
      WarnOfLostSection("it must stay on its property, which a weld or fastener names",
                        differences);
      continue;
    }
    if (use.propertyId == 0 && takesAll) {
      GiveSectionToProperty(model, key.propertyId, held[i]);
      use.propertyId = key.propertyId;
    } else if (use.propertyId == 0) {
      use.propertyId = context.NextId(IdKind::Property);
      DeriveShellPropertyForElement(model, key.propertyId, held[i], use.propertyId);
    }
    set->GetPropertyGroup().Set(row, use.propertyId);
  }
}

void ClearOwnProperties() {
  ownProperties.clear();
  newProperties.clear();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
