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
inline constexpr std::string_view kAnalysisStep = "ST analysis step";
inline constexpr std::string_view kConstrainSet = "ST constrain set";
inline constexpr std::string_view kContact = "contact";
inline constexpr std::string_view kCoordinateSystem = "coordinate system";
inline constexpr std::string_view kElementOption = "ST element option";
inline constexpr std::string_view kElementSet = "mesh element set";
inline constexpr std::string_view kFunction = "function";
inline constexpr std::string_view kLoadSet = "ST load set";
inline constexpr std::string_view kMaterial = "material";
inline constexpr std::string_view kModelAttribute = "ST model attribute";
inline constexpr std::string_view kNodeSet = "mesh node set";
inline constexpr std::string_view kProperty = "property";
inline constexpr std::string_view kRegion = "region";
inline constexpr std::string_view kSubcase = "ST subcase";
}  // namespace category

class QxVmkDataObjectSet {
 public:
  // In the order they were added.
  std::vector<QxVmkDataObject*> GetObjects(std::string_view category) const;

  // The set owns the object from here on. The first argument is always 0.
  bool Add(int, QxVmkDataObject* object);

 private:
  std::map<std::string, std::vector<Owner<QxVmkDataObject>>, std::less<>> objects_;
};

}  // namespace KELVOR::ORBEX::VMK
