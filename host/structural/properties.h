// Element properties, from solids and shells to connectors and masses.
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The number 14 is not used, so the values are not a dense range. Each enumerator except Solid has
// a name in TypeIdOf, and a new one needs an entry there or its properties will read as Solid.
enum class PropertyType {
  Solid = 0,
  PlaneStress = 1,
  PlaneStrain = 2,
  AxisymSolid = 3,
  AxisymShell = 4,
  Shell = 5,
  LaminateShell = 6,
  Beam = 7,
  Truss = 8,
  Rod = 9,
  Tube = 10,
  AxisSpringDamper = 11,
  SpringDamper = 12,
  Bush = 13,
  Gap = 15,
  Weld = 16,
  Fastener = 17,
  ScalarMass = 18,
  GeneralMass = 19,
  ScalarDamping = 20,
  Viscous = 21,
  Contact = 22,
  GluedContact = 23,
};

// Keys of the element formula dictionary; each entry is 0 or 1.
enum class ElementFormula { NoTransverseShear = 1, FullIntegration = 2 };

// None is 10 and 0 is no theory at all, so test for None by name and not for zero.
enum class FailureTheory { Hill = 6, Hoffman = 7, TsaiWu = 8, MaxStrain = 9, None = 10 };

// Zero means Symmetric here, and the absence of an option is None (5). Code that clears the value
// to 0 therefore picks an option.
enum class LaminateOption {
  Symmetric = 0,
  Membrane = 1,
  Bending = 2,
  Smeared = 3,
  SmearedCore = 4,
  None = 5,
};

// Used as it is for solids.
class QxVmkDataProperty : public QxVmkDataObject {
  // TypeId starts from the type name through TypeIdOf, so a derived class made under an unknown
  // name counts as Solid. Material starts at kStandInUnsetId; compare with that constant to find a
  // property that was given no material. ElementFormula is a dictionary of integers keyed by the
  // enumerators of the same name, so full integration is the entry under key 2.
  QX_OBJECT(QxVmkDataProperty, QxVmkDataObject)
  QX_CATEGORY(category::kProperty)
  QX_TEXT(Name)
  QX_TEXT(Type)
  QX_VALUE(PropertyType, TypeId, TypeIdOf(GetTypeName()))
  QX_VALUE(int, Material, kStandInUnsetId)
  QX_VALUE(int, MatrixCoordSystem)
  QX_VALUE(double, MatrixAngle)
  QX_VALUE(double, NonStructuralMass)
  QX_LINK(QxVmkDataProperty, Property)
  QX_DICT(QxVmkDictInt32Int32, ElementFormula)

  static PropertyType TypeIdOf(std::string_view typeName);
};

// Thickness is one number here and in plane strain, but a group in the shell and laminate classes,
// so code that reads it has to know which class it holds.
class QxVmkDataPlaneStressProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataPlaneStressProperty, QxVmkDataProperty)
  QX_VALUE(double, Thickness)
};

class QxVmkDataPlaneStrainProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataPlaneStrainProperty, QxVmkDataProperty)
  QX_VALUE(double, Thickness)
};

// Neither axisymmetric class adds a field; they differ from the base in their class and in the
// type that their names "Axisym Solid" and "Axisym Shell" give.
class QxVmkDataAxisymmetricSolidProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataAxisymmetricSolidProperty, QxVmkDataProperty)
};

class QxVmkDataAxisymmetricShellProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataAxisymmetricShellProperty, QxVmkDataProperty)
};

// A shell of even thickness still needs its value at each corner: 2.5 throughout is four entries
// of 2.5, not one.
class QxVmkDataShellProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataShellProperty, QxVmkDataProperty)
  QX_GROUP(QxVmkGroupDouble, Thickness)        // at the four corners
  QX_GROUP(QxVmkGroupDouble, StressLocations)  // bottom and top fibre
  QX_VALUE(double, BendMomentOfInteriRatio)
  QX_VALUE(double, TsByt)
  QX_VALUE(double, MidSurfaceOffset)
};

// The four groups have one entry per ply.
class QxVmkDataLaminateShellProperty : public QxVmkDataProperty {
  // An index means the same ply in each of the four groups, so a ply has to be added to or removed
  // from all of them together. NumberPiles is declared apart from the groups and has to be kept in
  // step with their length.
  QX_OBJECT(QxVmkDataLaminateShellProperty, QxVmkDataProperty)
  QX_VALUE(double, BottomPilesPos)
  QX_VALUE(LaminateOption, LaminateOptions)
  QX_VALUE(FailureTheory, FailureTheory)
  QX_VALUE(double, MaxShearStress)
  QX_VALUE(double, TempReference)
  QX_VALUE(double, StructDamping)
  QX_VALUE(int, NumberPiles)
  QX_GROUP(QxVmkGroupInt32, MaterialId)
  QX_GROUP(QxVmkGroupDouble, Thickness)
  QX_GROUP(QxVmkGroupDouble, OrientationAngle)
  QX_GROUP(QxVmkGroupInt32, StressStrainOutput)
};

// This is a plain object and not a property, so it has no type id or material. Its
// NonStructuralMass is separate from the field of the same name in QxVmkDataProperty. Stress
// points are looked up by key: point D is under 1 and point F under 3.
class QxVmkDataBeamSection : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataBeamSection, QxVmkDataObject)
  QX_VALUE(double, Area)
  QX_VALUE(double, MomentOfInertiaZZ)
  QX_VALUE(double, MomentOfInertiaYY)
  QX_VALUE(double, MomentOfInertiaYZ)
  QX_VALUE(double, TorsionalConstant)
  QX_VALUE(double, NonStructuralMass)
  QX_DICT_GROUP(StressLocations)  // points C to F under keys 0 to 3
};

// Shear areas and offsets are given for end A and end B.
class QxVmkDataBeamProperty : public QxVmkDataProperty {
  // The four groups that start with 0.0, 0.0 have a value for each end from the outset, so end B
  // can be set without adding end A first. SectionPos and GeneralSection have no such starting
  // entries, and SectionNum is a field of its own that has to agree with them.
  QX_OBJECT(QxVmkDataBeamProperty, QxVmkDataProperty)
  QX_VALUE(int, SectionNum)
  QX_HANDLE(QxVmkGroupPointer, GeneralSection)
  QX_GROUP(QxVmkGroupDouble, SectionPos)
  QX_GROUP(QxVmkGroupDouble, YShearArea, 0.0, 0.0)
  QX_GROUP(QxVmkGroupDouble, ZShearArea, 0.0, 0.0)
  QX_GROUP(QxVmkGroupDouble, YOffset, 0.0, 0.0)
  QX_GROUP(QxVmkGroupDouble, ZOffset, 0.0, 0.0)
};

// Area is declared read-only here, while the rod's Area below is an ordinary value, so the two
// classes cannot be filled by the same code.
class QxVmkDataTrussProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataTrussProperty, QxVmkDataProperty)
  QX_READ_ONLY(double, Area)
};

class QxVmkDataRodProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataRodProperty, QxVmkDataProperty)
  QX_VALUE(double, Area)
  QX_VALUE(double, TorsionalConstant)
  QX_VALUE(double, TorsionalStressCoefficient)
};

// Despite its name, OutsideThick holds diameters. There is one for each end but a single
// TubeThickness, so a tube may taper in diameter while its thickness stays the same.
class QxVmkDataTubeProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataTubeProperty, QxVmkDataProperty)
  QX_HANDLE(QxVmkGroupDouble, OutsideThick)  // the outside diameter at each end
  QX_VALUE(double, TubeThickness)
};

// TypeIdOf knows two names of this kind, "Axis Spring Damp" (11) and "Spring Damper" (12).
// Stiffness and damping are single numbers here.
class QxVmkDataSpringDamperProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataSpringDamperProperty, QxVmkDataProperty)
  QX_VALUE(double, Stiffness)
  QX_VALUE(double, Damping)
  QX_VALUE(double, StressCoefficient)
};

// Stiffness and damping are groups here, unlike the single numbers of the spring damper, though
// the names are partly the same.
class QxVmkDataBushProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataBushProperty, QxVmkDataProperty)
  QX_GROUP(QxVmkGroupDouble, Stiffness)
  QX_GROUP(QxVmkGroupDouble, ViscousDamping)
  QX_GROUP(QxVmkGroupDouble, StructuralDamping)
  QX_HANDLE(QxVmkGroupDouble, StressCoefficient)
  QX_HANDLE(QxVmkGroupDouble, StrainCoefficient)
  QX_VALUE(double, LumpMass)
};

// The closed and the open gap have separate axial stiffnesses, so neither can stand for the other
// when the values are copied.
class QxVmkDataGapProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataGapProperty, QxVmkDataProperty)
  QX_VALUE(double, InitialGapOpening)
  QX_VALUE(double, PreLoad)
  QX_VALUE(double, AxialCloseStiffness)
  QX_VALUE(double, AxialOpenStiffness)
  QX_VALUE(double, TransverseStiffness)
  QX_VALUE(double, Mu1)
  QX_VALUE(double, Mu2)
  QX_VALUE(double, MaxPenetration)
  QX_VALUE(double, MaxAjusetRatioStiff)
  QX_VALUE(double, MinPenetrationFrac)
};

class QxVmkDataWeldProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataWeldProperty, QxVmkDataProperty)
  QX_VALUE(double, WeldDiameter)
};

// Stiffness is a group, as in the bush, but StructuralDamping is one number here and a group
// there.
class QxVmkDataFastenerProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataFastenerProperty, QxVmkDataProperty)
  QX_VALUE(double, FastenerDiameter)
  QX_HANDLE(QxVmkGroupDouble, Stiffness)
  QX_VALUE(double, LumpMass)
  QX_VALUE(double, StructuralDamping)
};

class QxVmkDataScalarMassProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataScalarMassProperty, QxVmkDataProperty)
  QX_VALUE(double, Mass)
};

// Mass is given per axis, unlike the single Mass of the scalar class. An inertia tensor is
// symmetric, so its six distinct terms are enough: XY also stands for YX.
class QxVmkDataGeneralMassProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataGeneralMassProperty, QxVmkDataProperty)
  QX_VALUE(int, CoordSystem)
  QX_VALUE(double, XMass)
  QX_VALUE(double, YMass)
  QX_VALUE(double, ZMass)
  QX_VALUE(double, MomentOfInertiaXX)
  QX_VALUE(double, MomentOfInertiaYY)
  QX_VALUE(double, MomentOfInertiaZZ)
  QX_VALUE(double, MomentOfInertiaXY)
  QX_VALUE(double, MomentOfInertiaYZ)
  QX_VALUE(double, MomentOfInertiaXZ)
  QX_GROUP(QxVmkGroupDouble, OffsetNode)
};

// Damping is declared read-only here, unlike the Damping of the spring damper.
class QxVmkDataScalarDampingProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataScalarDampingProperty, QxVmkDataProperty)
  QX_READ_ONLY(double, Damping)
};

class QxVmkDataViscousProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataViscousProperty, QxVmkDataProperty)
  QX_VALUE(double, ExtensionDamping)
  QX_VALUE(double, RotationDamping)
};

// No field tells plain from glued contact; the type name does, with "contact" giving Contact (22)
// and "glued contact" giving GluedContact (23).
class QxVmkDataContactProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataContactProperty, QxVmkDataProperty)
};

// PropertyType has no enumerator for this class, so the TypeId alone does not identify it.
class QxVmkDataFmpContactProperty : public QxVmkDataProperty {
  QX_OBJECT(QxVmkDataFmpContactProperty, QxVmkDataProperty)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
