/*
 * Holds the shared store of words and the New and destructor of the general data classes, which
 * QX_OBJECT only declares. Each object's constructor fetches its type name from that store, so
 * objects of one type point at the same string.
 */
#include <functional>
#include <set>
#include <string>

#include "host/data/coordinate_system.h"
#include "host/data/fem.h"
#include "host/data/function.h"
#include "host/data/material.h"
#include "host/data/mesh.h"

namespace KELVOR::ORBEX::VMK {

QxVmkDataObject::~QxVmkDataObject() = default;

// Equal words give the same pointer. No word is ever erased, so objects may keep the pointer
// without owning it.
const std::string* StandInKeptWord(std::string word) {
  static std::set<std::string, std::less<>> kept;  // whose words never move
  // Objects are mostly made in runs of one type.
  static const std::string* last = nullptr;
  // A word equal to the last one skips the search of the set.
  if (last == nullptr || *last != word) last = &*kept.insert(std::move(word)).first;
  return last;
}

// The inner object has to be linked before its counts are set, since GetFem is null until then.
// Nobody owns the result yet.
QxVmkDataFemDynamic* StandInNewFemDynamic(int idCount, int valueCount) {
  auto* dynamic = QxVmkDataFemDynamic::New("default");
  dynamic->SetFem(QxVmkDataFem::New("default"));
  dynamic->GetFem()->SetNIds(idCount);
  dynamic->GetFem()->SetNValues(valueCount);
  return dynamic;
}

QX_DEFINE_OBJECT(StandInSystem)
QX_DEFINE_OBJECT(QxVmkDataCoordinateSystemMatrix)
QX_DEFINE_OBJECT(QxVmkDataCoordinateSystemEuler)
QX_DEFINE_OBJECT(QxVmkDataFem)
QX_DEFINE_OBJECT(QxVmkDataFemDynamic)
QX_DEFINE_OBJECT(QxVmkDataFunction)
QX_DEFINE_OBJECT(QxVmkDataMaterialValue)
QX_DEFINE_OBJECT(QxVmkDataMaterialValueSet)
QX_DEFINE_OBJECT(QxVmkDataMaterial)
QX_DEFINE_OBJECT(QxVmkDataMeshNodeSet)
QX_DEFINE_OBJECT(QxVmkDataMeshElementSet)
QX_DEFINE_OBJECT(QxVmkDataRegion)

}  // namespace KELVOR::ORBEX::VMK
