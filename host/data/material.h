// Materials: value sets by type, and in each of them values by key.
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK {

// The numbers have gaps, so a new enumerator needs its own explicit one: left bare after
// NonlinearElastic it would become 4. The value set dictionary takes plain int keys and a scoped
// enum does not convert by itself, so callers cast.
enum class MaterialValueSetType {
  IsotropicElastic = 0,
  AnisotropicElastic = 1,
  OrthotropicElastic = 2,
  NonlinearElastic = 3,
  MisesPlastic = 5,
  TrescaPlastic = 6,
  MohrCoulombPlastic = 7,
  DruckerPragerPlastic = 8,
  IsotropicExpansion = 15,
  AnisotropicExpansion = 16,
  OrthotropicExpansion = 17,
  StructuralDamping = 18,
  IsotropicThermal = 19,
  AnisotropicThermal = 20,
  OrthotropicThermal = 21,
  Density = 22,
};

// These overlap with the numbers of MaterialValueSetType: 22 is TangentModulus here and Density
// there. Once cast to int nothing tells them apart, so a key must go to the dictionary of its own
// level, the one inside a value set.
enum class MaterialValueKey {
  StressStrainCurve = 0,
  ExpansionX = 1,
  ExpansionY = 2,
  ExpansionZ = 3,
  MassDensity = 7,
  ElasticModulusX = 8,
  ElasticModulusY = 9,
  ElasticModulusZ = 10,
  ShearModulusXY = 11,
  ShearModulusYZ = 12,
  ShearModulusXZ = 13,
  PoissonRatioXY = 14,
  PoissonRatioYZ = 15,
  PoissonRatioXZ = 16,
  TensionLimit = 17,
  CompressionLimit = 18,
  ShearLimit = 19,
  InitialYieldStress = 20,
  FrictionAngle = 21,
  TangentModulus = 22,
  HardeningSlope = 23,
  PlasticCurve = 24,
  HardeningRule = 25,
  Conductivity = 26,
  SpecificHeat = 32,
  ConvectionCoefficient = 33,
  HeatGeneration = 34,
  ReferenceEnthalpy = 35,
  PhaseChangeTemperature = 36,
  PhaseChangeRange = 37,
  LatentHeat = 38,
  DynamicViscosity = 41,
  ReferenceTemperature = 42,
  TensionStressX = 43,
  CompressionStressX = 44,
  TensionStressY = 45,
  CompressionStressY = 46,
  TensionStrainX = 47,
  CompressionStrainX = 48,
  TensionStrainY = 49,
  CompressionStrainY = 50,
  ShearStress = 51,
  ShearStrain = 52,
  TsaiWuInteraction = 53,
  DampingCoefficient = 60,
  RelativePermittivity = 61,
  RelativePermeability = 62,
  ElectricConductivity = 63,
  MagneticConductivity = 64,
  ElectricLoss = 65,
  MagneticLoss = 66,
  Sigma = 67,
  Frequency = 68,
};

// None is 0, so a value set whose SubTypeId was not set reads as None.
enum class HardeningRule { None = 0, Isotropic = 9, Kinematic = 10, Combined = 11 };

// A fresh value holds 0.0, the unset function id and a false DigitType. Setting DigitValue alone
// is therefore not enough: DigitType must be set to true as well for the number to count.
class QxVmkDataMaterialValue : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataMaterialValue, QxVmkDataObject)
  QX_WRITE_ONLY_WORD(Name)
  QX_WRITE_ONLY_WORD(Type)
  QX_VALUE(double, DigitValue)
  QX_VALUE(int, FunctionValue, kStandInUnsetId)
  // false: only the function gives the value. Last, in the padding behind the function, as a model
  // may hold millions of values.
  QX_VALUE(bool, DigitType)
};

// SubType and SubTypeId are separate fields and neither setter touches the other, so a caller
// keeps them in step. InsertMaterialValueDict gives false for a key that is already there and
// keeps the earlier value.
class QxVmkDataMaterialValueSet : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataMaterialValueSet, QxVmkDataObject)
  QX_WRITE_ONLY_WORD(SubType)
  QX_VALUE(HardeningRule, SubTypeId)
  QX_DICT(QxVmkDictInt32Pointer, MaterialValue)
};

// Of the three classes only this one names a category, so the object set lists materials, and
// their value sets and values are reached through the dictionaries.
class QxVmkDataMaterial : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataMaterial, QxVmkDataObject)
  QX_CATEGORY(category::kMaterial)
  QX_DICT(QxVmkDictInt32Pointer, MaterialValueSet)
};

}  // namespace KELVOR::ORBEX::VMK
