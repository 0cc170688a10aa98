// The model: every top-level object, by category.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/object.h"

namespace KELVOR::ORBEX::VMK {

namespace category {
inline constexpr char kAnalysisStep[] = "ST analysis step";
inline constexpr char kConstrainSet[] = "ST constrain set";
inline constexpr char kContact[] = "contact";
inline constexpr char kCoordinateSystem[] = "coordinate system";
inline constexpr char kElementOption[] = "ST element option";
inline constexpr char kElementSet[] = "mesh element set";
inline constexpr char kFunction[] = "function";
inline constexpr char kLoadSet[] = "ST load set";
inline constexpr char kMaterial[] = "material";
inline constexpr char kModelAttribute[] = "ST model attribute";
inline constexpr char kNodeSet[] = "mesh node set";
inline constexpr char kProperty[] = "property";
inline constexpr char kRegion[] = "region";
inline constexpr char kSubcase[] = "ST subcase";
}  // namespace category

class QxVmkDataObjectSet {
 public:
  // In the order they were added.
  std::vector<QxVmkDataObject*> GetObjects(const std::string& category) const;

  // The set owns the object from here on. The first argument is always 0.
  bool Add(int, QxVmkDataObject* object);

 private:
  std::map<std::string, std::vector<StandInOwner<QxVmkDataObject>>, std::less<>> objects_;
};

}  // namespace KELVOR::ORBEX::VMK
