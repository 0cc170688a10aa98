// The sub-parts of one call, and the classification that tells each what it has to write.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The domains, in the order in which they are read and written.
enum class Category {
  Function = 1,
  CoordinateSystem,
  Region,
  Material,
  AnalysisStep,
  Node,
  Property,
  Element,
  Constraint,
  Load,
  Contact,
};

// The export kinds of the sub-parts that are not keyed by one of the host's numberings.
inline constexpr int kOnlyKind = 0;
enum class AnalysisPass { SolutionControl = 0, Cards = 1 };
enum class ConstraintKind { SinglePoint = 0, MultiPoint = 1 };

class QxVmkBaseTranslator {
 public:
  using SubParts = std::vector<std::shared_ptr<QxVmkNastranFemSubPart>>;

  explicit QxVmkBaseTranslator(QxVmkDataObjectSet* model) : objectSet(model) {}

  bool CanImport() const { return objectSet != nullptr; }
  SubParts& GetSubParts() { return subParts; }
  std::map<Category, int>& GetCategorySlots() { return categorySlots; }

  // Throws std::out_of_range for a category without a sub-part.
  QxVmkNastranFemSubPart& SubPartOf(Category category) const;

  // False, with a message, for a coordinate system or a region of an unknown type.
  bool CollectExportKinds();

 private:
  QxVmkDataObjectSet* objectSet;
  SubParts subParts;
  std::map<Category, int> categorySlots;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
