/*
 * Turns the type name of an element property into its PropertyType and holds the QX_DEFINE_OBJECT
 * line of each class in properties.h. QxVmkDataProperty uses the lookup for the starting value of
 * its TypeId, so the name given to a new property decides its type, whichever C++ class it has.
 */
#include "host/structural/properties.h"

#include <map>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The names are matched as they are spelled here, and some differ from their enumerators: "Lamina
// Shell" gives LaminateShell, "Fast" gives Fastener, and the two contact names are in lower case.
PropertyType QxVmkDataProperty::TypeIdOf(std::string_view typeName) {
  static const std::map<std::string_view, PropertyType> kTypes = {
      {"Plane Stress", PropertyType::PlaneStress},
      {"Plane Strain", PropertyType::PlaneStrain},
      {"Axisym Solid", PropertyType::AxisymSolid},
      {"Axisym Shell", PropertyType::AxisymShell},
      {"Shell", PropertyType::Shell},
      {"Lamina Shell", PropertyType::LaminateShell},
      {"Beam", PropertyType::Beam},
      {"Truss", PropertyType::Truss},
      {"Rod", PropertyType::Rod},
      {"Tube", PropertyType::Tube},
      {"Axis Spring Damp", PropertyType::AxisSpringDamper},
      {"Spring Damper", PropertyType::SpringDamper},
      {"Bush", PropertyType::Bush},
      {"Gap", PropertyType::Gap},
      {"Weld", PropertyType::Weld},
      {"Fast", PropertyType::Fastener},
      {"Scalar Mass", PropertyType::ScalarMass},
      {"General Mass", PropertyType::GeneralMass},
      {"Scalar Damp", PropertyType::ScalarDamping},
      {"Viscous", PropertyType::Viscous},
      {"contact", PropertyType::Contact},
      {"glued contact", PropertyType::GluedContact},
  };
  // The keys are views of string literals, which live as long as the program, so the static map
  // never holds a dangling view.
  const auto found = kTypes.find(typeName);
  // Solid is the one type without an entry, and it is also the answer for a name that is not
  // known. "Plane Stress" gives PlaneStress (1), but "plane stress" gives Solid (0), so a caller
  // cannot tell a solid from a misspelled name by the result.
  return found == kTypes.end() ? PropertyType::Solid : found->second;
}

QX_DEFINE_OBJECT(QxVmkDataProperty)
QX_DEFINE_OBJECT(QxVmkDataPlaneStressProperty)
QX_DEFINE_OBJECT(QxVmkDataPlaneStrainProperty)
QX_DEFINE_OBJECT(QxVmkDataAxisymmetricSolidProperty)
QX_DEFINE_OBJECT(QxVmkDataAxisymmetricShellProperty)
QX_DEFINE_OBJECT(QxVmkDataShellProperty)
QX_DEFINE_OBJECT(QxVmkDataLaminateShellProperty)
QX_DEFINE_OBJECT(QxVmkDataBeamSection)
QX_DEFINE_OBJECT(QxVmkDataBeamProperty)
QX_DEFINE_OBJECT(QxVmkDataTrussProperty)
QX_DEFINE_OBJECT(QxVmkDataRodProperty)
QX_DEFINE_OBJECT(QxVmkDataTubeProperty)
QX_DEFINE_OBJECT(QxVmkDataSpringDamperProperty)
QX_DEFINE_OBJECT(QxVmkDataBushProperty)
QX_DEFINE_OBJECT(QxVmkDataGapProperty)
QX_DEFINE_OBJECT(QxVmkDataWeldProperty)
QX_DEFINE_OBJECT(QxVmkDataFastenerProperty)
QX_DEFINE_OBJECT(QxVmkDataScalarMassProperty)
QX_DEFINE_OBJECT(QxVmkDataGeneralMassProperty)
QX_DEFINE_OBJECT(QxVmkDataScalarDampingProperty)
QX_DEFINE_OBJECT(QxVmkDataViscousProperty)
QX_DEFINE_OBJECT(QxVmkDataContactProperty)
QX_DEFINE_OBJECT(QxVmkDataFmpContactProperty)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
