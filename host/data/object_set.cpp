/*
 * Files each model object under the category its class reports and hands back those of one
 * category. Add shares in the ownership, while GetObjects only lends pointers, which last as long
 * as something owns the objects.
 */
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK {

std::vector<QxVmkDataObject*> QxVmkDataObjectSet::GetObjects(const std::string& category) const {
  std::vector<QxVmkDataObject*> objects;
  if (const auto found = objects_.find(category); found != objects_.end()) {
    objects.reserve(found->second.size());
    for (const auto& object : found->second) objects.push_back(object.get());
  }
  return objects;
}

bool QxVmkDataObjectSet::Add(int, QxVmkDataObject* object) {
  if (!object) return false;
  auto found = objects_.find(object->Category());
  // The map compares without converting, so the key is copied into a string only for the first
  // object of a category.
  if (found == objects_.end()) found = objects_.try_emplace(std::string(object->Category())).first;
  found->second.emplace_back(object);
  return true;
}

}  // namespace KELVOR::ORBEX::VMK
