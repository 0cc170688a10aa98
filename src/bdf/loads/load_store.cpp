/*
 * Stores the values of load cards in the load sets of the model. The overloads that take a SID or
 * a case keyword only find the targets; the one that takes a target scales the values and appends
 * them. It looks for a load of the right type, domain and size, or creates one, and adds a row for
 * each grid, element or face. Ids, values, coordinate systems and functions lie in parallel
 * groups, so a row must be added to all that are in use, or later entries would be matched with
 * the wrong data.
 */
#include "src/bdf/loads/load_store.h"

#include <algorithm>

#include "src/bdf/share/entries/load_entries.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Gives every load class a creating function with one signature, so that kLoadClasses can hold
// them as plain pointers.
template <class T>
QxVmkDataObject* NewLoad(const std::string& typeName, LoadType type) {
  T* load = T::New(typeName);
  load->SetTypeId(type);
  return load;
}

struct LoadClass {
  LoadType type;
  const char* typeName;
  QxVmkDataObject* (*create)(const std::string&, LoadType);
};

using enum LoadType;

// Any type for which EnsureLoadGroup may have to create a load needs a row here, because it uses
// the result of its search directly.
constexpr LoadClass kLoadClasses[] = {
    {Gravity, "ST gravity load", NewLoad<QxVmkDataGravityLoad>},
    {Force, "ST node force load", NewLoad<QxVmkDataLiteLoad>},
    {Moment, "ST nodal torque load", NewLoad<QxVmkDataNodalTorqueLoad>},
    {Displacement, "ST nodal displacement", NewLoad<QxVmkDataNodalDisplacement>},
    {RotDisplacement, "ST nodal rot displacement", NewLoad<QxVmkDataNodalRotDisplacement>},
    {Velocity, "ST nodal velocity load", NewLoad<QxVmkDataNodalVelocityLoad>},
    {Acceleration, "ST nodal acceleration load", NewLoad<QxVmkDataNodalAccelerationLoad>},
    {LineForce, "ST line distribute force", NewLoad<QxVmkDataLineDistributeForce>},
    {FacePressure, "ST face pressure load", NewLoad<QxVmkDataPlaneLoad>},
    {Temperature, "TH temperature load", NewLoad<QxVmkDataTemperatureLoad>},
    {NodalHeatGeneration, "TH nodal heat generation", NewLoad<QxVmkDataNodalHeatGenerationLoad>},
    {FaceHeatFlux, "TH face heat flux", NewLoad<QxVmkDataFaceHeatFluxLoad>},
    {FaceConvection, "TH face convection", NewLoad<QxVmkDataFaceConvectionLoad>},
    {FaceRadiation, "TH face radiation", NewLoad<QxVmkDataFaceRadiationLoad>},
    {VolumeHeatGeneration, "TH volume heat generation", NewLoad<QxVmkDataVolumeHeatGenerationLoad>},
};

// In the frequency domain each value has a phase.
int GetLoadValueCount(const LoadValues& given, bool timeDomain) {
  // A force with three values takes 3 in the time domain and 6 in the frequency domain.
  return static_cast<int>(given.values.size()) * (timeDomain ? 1 : 2);
}

struct OpenLoad {
  const QxVmkDataObject* load;
  const QxVmkDataFemDynamic* dynamic;
};

// Gives the load of the group that can take the values, which is the only one unless the model had
// loads before or the set mixes the two domains.
OpenLoad EnsureLoadGroup(QxVmkDataLoadSet& set, const LoadValues& given, bool timeDomain) {
  QxVmkDataLoadGroup* group = GetLoadGroupOfType(set, given.type);
  if (!group) {
    // The key is taken although no load group was found under it, so inserting one would replace
    // something else that the model holds.
    if (set.GetLoadGroupDict().HasKey(Key(given.type))) {
      ThrowError("its load set holds something else in the place of these loads; card left out");
    }
    group = QxVmkDataLoadGroup::New("default");
    set.InsertLoadGroupDict(Key(given.type), group);
  }
  const QxVmkGroupPointer loads = group->GetLoadGroup();
  const int valueCount = GetLoadValueCount(given, timeDomain);
  // Goes from the last load to the first. A load fits only if the domain and the number of values
  // agree and it names its entities one by one. It must also have at least one id per entry, as
  // AddLoadValues divides by that number.
  for (std::size_t i = loads.Size(); i-- > 0;) {
    const QxVmkDataObject* load = loads.Get(i, nullptr);
    const QxVmkDataFemDynamic* dynamic = GetLoadFemDynamic(load);
    const QxVmkDataFem* fem = dynamic ? dynamic->GetFem() : nullptr;
    if (fem && (dynamic->GetDomainDependent() != 0) == timeDomain &&
        fem->GetNValues() == valueCount && fem->GetNIds() > 0 &&
        fem->GetApplyType() == ApplyType::Entities) {
      return {load, dynamic};
    }
  }
  const LoadClass& loadClass = *std::ranges::find(kLoadClasses, given.type, &LoadClass::type);
  QxVmkDataObject* load = loadClass.create(loadClass.typeName, given.type);
  loads.PushBack(load);
  QxVmkDataFemDynamic* dynamic = GetLoadFemDynamic(load);
  dynamic->SetDomainDependent(timeDomain ? 1 : 0);
  dynamic->GetFem()->SetNValues(valueCount);
  return {load, dynamic};
}

// A load that the host built may hold one id for all its entries so far, or none.
void AppendIdOfEntry(const QxVmkGroupInt32& group, std::size_t row, int id, int ifNone) {
  // Fills the group up to the row before adding the new id. A group of {7} at row 3 with id 9
  // becomes {7, 7, 7, 9}; an empty one at row 2 with 0 for none becomes {0, 0, 9}.
  const int earlier = group.Size() == 1 ? group.Get(0, 0) : ifNone;
  while (group.Size() < row) group.PushBack(earlier);
  group.PushBack(id);
}

// A function group has one id per entry, or stays empty as long as no entry has a function. That of
// the magnitudes of a merged load never does.
void SetLoadCsysAndFunctions(const QxVmkDataFemDynamic& dynamic, std::size_t row,
                             const LoadValues& given, const QxLoadTarget& target) {
  const QxDynamicLoadRecord& record = target.record;
  // Where earlier entries have no system, a pressure is taken to be in the element's system and
  // any other load in system 0.
  AppendIdOfEntry(dynamic.GetCoordinateSystemGroup(), row, given.system,
                  given.type == FacePressure ? kElementSystem : 0);
  const QxVmkGroupInt32 magnitudes = dynamic.GetMagnitudeFunctionGroup();
  if (record.tableId1 != 0 || magnitudes.Size() > 0 || target.isMerged) {
    AppendIdOfEntry(magnitudes, row, record.tableId1, 0);
  }
  const QxVmkGroupInt32 phases = dynamic.GetPhaseFunctionGroup();
  if (record.tableId2 != 0 || phases.Size() > 0) AppendIdOfEntry(phases, row, record.tableId2, 0);
  if (record.form == QxDynamicLoadRecord::Form::Rload1) Warn(Message::Rload1RealPartOnly);
}

}  // namespace

// An exact zero passes without a message, because a deck may well give one; only a tiny value that
// gets lost is reported.
bool LoadVanishes(double size) {
  if (!IsZero(size)) return false;
  if (size != 0.0) Warn("its value is no larger than 1e-11 and counts as zero");
  return true;
}

void AddLoadValues(QxVmkDataObjectSet& model, const QxLoadTarget& target, const LoadValues& given) {
  const QxDynamicLoadRecord& record = target.record;
  const double factor = target.scale * record.factor;
  QxVmkDataLoadSet* set = FindLoadSetById(model, target.loadSetId);
  if (!set || given.ids.empty()) return;
  // The largest magnitude decides for the card as a whole, so one small component beside a large
  // one is kept without a warning. There must be at least one value, as the maximum of an empty
  // range is undefined.
  const double largest = std::ranges::max(given.values, {}, [](double x) { return std::abs(x); });
  if (!KeepsZero(given.type) && LoadVanishes(factor * largest)) return;

  const auto [load, dynamic] = EnsureLoadGroup(*set, given, record.IsTimeDomain());
  const QxVmkDataFem& fem = *dynamic->GetFem();
  const QxVmkGroupDouble values = fem.GetValueDoubleGroup();
  const std::optional<QxVmkGroupInt32> flags = DofFlagsOf(load);
  const std::size_t idCount = fem.GetNIds();
  // Takes as many ids at a time as an entry of the load has. For faces that is two, so 12, 3, 15,
  // 1 gives face 3 of element 12 and face 1 of element 15.
  for (auto ids = given.ids; ids.size() >= idCount; ids = ids.subspan(idCount)) {
    // The number of entries so far, and so the index of the new one. It must be read before the
    // ids are appended, or the groups would be filled one row too far.
    const std::size_t row = fem.GetIdGroup().Size() / idCount;
    SetLoadCsysAndFunctions(*dynamic, row, given, target);
    Append(fem.GetIdGroup(), ids.first(idCount));
    for (const double value : given.values) {
      // A factor of -1 on a value of 0 gives minus zero, and adding 0.0 turns that into plain
      // zero.
      values.PushBack(factor * value + 0.0);  // no minus zero
      if (flags) flags->PushBack(IsZero(factor * value) ? 0 : 1);
    }
    // The phases follow all the magnitudes of the entry: 1, 2, 3 with phase 90 is stored as 1, 2,
    // 3, 90, 90, 90. This is why GetLoadValueCount doubles the count.
    if (!record.IsTimeDomain()) Append(values, std::vector(given.values.size(), record.phase));
  }
}

void AddLoadValues(QxVmkDataObjectSet& model, int sid, const LoadValues& given) {
  for (const QxLoadTarget& target : ResolveLoadTargets(model, sid)) {
    // Only the first character counts. LOAD has its first match at the third place and so gives no
    // warning, while DISP does.
    if (target.record.type.find_first_of("123DVA") == 0) {
      Warn("its dynamic load has the TYPE of an enforced motion, but it is applied as a load");
    }
    AddLoadValues(model, target, given);
  }
}

// The steps that select the set take the place of a SID here; scaling and the test for zero are
// the same as for any other card.
void MergeLoadValues(QxVmkDataObjectSet& model, CaseKeyword keyword, int setId,
                     const LoadValues& given) {
  for (const QxLoadTarget& target : EnsureSubcaseLoadSets(model, keyword, setId)) {
    AddLoadValues(model, target, given);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
