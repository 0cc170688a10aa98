// The PARAMs that the model has a place for. One holds for the whole deck, so it is read into every
// step and written from the first that has it.

#include <algorithm>

#include "src/bdf/params/param_lines.h"
#include "src/bdf/params/param_registry.h"
#include "src/bdf/share/lookup.h"
#include "src/bdf/share/messages.h"
#include "src/bdf/share/numbers.h"
#include "src/bdf/share/step_settings.h"
#include "src/bdf/share/type_names.h"

namespace KELVOR::ORBEX::VMK {
namespace {

using namespace STRUCTURAL;
using Model = QxVmkDataObjectSet;
using Dynamics = QxVmkDataStructuralDynamicParam;
using Damping = QxVmkDataAnalysisDamping;

constexpr double kSiStefanBoltzmann = 5.67e-8;
constexpr double kCelsiusAbsoluteZero = -273.15;

std::vector<Dynamics*> AllDynamics(const Model& model) {
  std::vector<Dynamics*> all;
  for (const PlacedStep& placed : AllSteps(model)) {
    if (Dynamics* dynamics = GetStepStructuralDynamicParam(placed.step->GetStepParam())) {
      all.push_back(dynamics);
    }
  }
  return all;
}

std::vector<Dynamics*> DynamicsToSet(const Model& model, bool isDefault) {
  std::vector<Dynamics*> all = AllDynamics(model);
  if (all.empty() && !isDefault) Warn("no step of this analysis can hold it; left out");
  return all;
}

QxVmkDataModelAttribute* FindAttribute(const Model& model) {
  const std::vector<QxVmkDataModelAttribute*> all = ObjectsOf<QxVmkDataModelAttribute>(model);
  return all.empty() ? nullptr : all.front();
}

QxVmkDataModelAttribute* AttributeToSet(const Model& model) {
  QxVmkDataModelAttribute* attribute = FindAttribute(model);
  if (!attribute) {
    Warn("the model has no place for it; left out");
  } else if (ObjectsIn(model, category::kSubcase).empty()) {
    Warn("it is not written back unless the model has a subcase");
  }
  return attribute;
}

bool HasRadiation(const Model& model) {
  return std::ranges::any_of(ObjectsOf<QxVmkDataLoadSet>(model), [](const QxVmkDataLoadSet* set) {
    return set->GetLoadGroupDict().HasKey(Key(LoadType::FaceRadiation));
  });
}

class QxNastranParamSIGMA : public QxNastranParamBase {
  bool Import(Model& model, std::string_view value) override {
    if (auto* attribute = AttributeToSet(model)) {
      attribute->SetStefanBoltzmannConst(ParseReal(value));
    }
    return true;
  }

  // A solver's default is 0, which would switch radiation off.
  void Export(const Model& model) override {
    const auto* attribute = FindAttribute(model);
    const double sigma = attribute ? attribute->GetStefanBoltzmannConst() : kSiStefanBoltzmann;
    if (!IsZero(sigma - kSiStefanBoltzmann) || HasRadiation(model)) {
      WriteParamLineReal("SIGMA", sigma);
    }
  }
};

class QxNastranParamTABS : public QxNastranParamBase {
  bool Import(Model& model, std::string_view value) override {
    if (auto* attribute = AttributeToSet(model)) attribute->SetAbsZeroTemp(ParseReal(value));
    return true;
  }

  void Export(const Model& model) override {
    const auto* attribute = FindAttribute(model);
    if (attribute && !IsZero(attribute->GetAbsZeroTemp() - kCelsiusAbsoluteZero)) {
      WriteParamLineReal("TABS", attribute->GetAbsZeroTemp());
    }
  }
};

class QxNastranParamCOUPMASS : public QxNastranParamBase {
  bool Import(Model& model, std::string_view value) override {
    const bool coupled = ParseReal(value) > 0.0;
    for (Dynamics* dynamics : DynamicsToSet(model, !coupled)) {
      dynamics->SetMassType(coupled ? MassType::Coupled : MassType::Lumped);
    }
    return true;
  }

  void Export(const Model& model) override {
    const std::vector<Dynamics*> all = AllDynamics(model);
    if (all.empty()) return;
    WriteParamLineInt("COUPMASS", all.front()->GetMassType() == MassType::Lumped ? -1 : 1);
  }
};

class QxNastranParamWTMASS : public QxNastranParamBase {
  bool Import(Model& model, std::string_view value) override {
    const double factor = ParseReal(value);
    for (Dynamics* dynamics : DynamicsToSet(model, IsZero(factor - 1.0))) {
      dynamics->SetWeightToMass(factor);
    }
    return true;
  }

  void Export(const Model& model) override {
    const std::vector<Dynamics*> all = AllDynamics(model);
    if (!all.empty() && !IsZero(all.front()->GetWeightToMass() - 1.0)) {
      WriteParamLineReal("WTMASS", all.front()->GetWeightToMass());
    }
  }
};

class QxNastranParamLGDISP : public QxNastranParamBase {
  bool Import(Model&, std::string_view) override { return false; }

  void Export(const Model& model) override {
    for (const PlacedStep& placed : AllSteps(model)) {
      const NonlinearGeometry geometry = GeometryOf(*placed.step);
      if (geometry == NonlinearGeometry::Unset) continue;
      if (geometry != NonlinearGeometry::Off) WriteParamLineInt("LGDISP", 1);
      return;
    }
  }

  static NonlinearGeometry GeometryOf(const QxVmkDataAnalysisStep& step) {
    if (auto* p = StepParamAs<QxVmkDataStaticStepParam>(step)) return p->GetNonlinearGeometry();
    auto* transient = StepParamAs<QxVmkDataDirectTransientStepParam>(step);
    return transient ? transient->GetNonlinearGeometry() : NonlinearGeometry::Unset;
  }
};

enum class DampingKind { Structural, Rayleigh };

struct DampingValue {
  std::string_view name;
  DampingKind kind;
  double (Damping::*get)() const;
  void (Damping::*set)(const double&);
};

template <const DampingValue& kValue>
class DampingParam : public QxNastranParamBase {
  static constexpr bool kRayleigh = kValue.kind == DampingKind::Rayleigh;

  bool Import(Model& model, std::string_view text) override {
    const double value = ParseReal(text);
    for (const Dynamics* dynamics : DynamicsToSet(model, value == 0.0)) {
      Damping* damping = dynamics->GetAnalysisDamping();
      if (!damping) continue;
      kRayleigh ? damping->SetReyleighDampingEnable(true)
                : damping->SetSructuralDampingEnable(true);
      (damping->*kValue.set)(value);
    }
    return true;
  }

  void Export(const Model& model) override {
    for (const Dynamics* dynamics : AllDynamics(model)) {
      const Damping* damping = dynamics->GetAnalysisDamping();
      if (!damping || !IsEnabled(*damping)) continue;
      const double value = (damping->*kValue.get)();
      if (IsZero(value)) return;
      // The Rayleigh factors are complex numbers.
      return kRayleigh ? WriteParamLineRealPair(kValue.name, value, 0.0)
                       : WriteParamLineReal(kValue.name, value);
    }
  }

  static bool IsEnabled(const Damping& damping) {
    return kRayleigh ? damping.GetReyleighDampingEnable() : damping.GetSructuralDampingEnable();
  }
};

constexpr DampingValue kW3 = {"W3", DampingKind::Structural, &Damping::GetFrequenceForGlobalDamping,
                              &Damping::SetFrequenceForGlobalDamping};
constexpr DampingValue kW4 = {"W4", DampingKind::Structural,
                              &Damping::GetFrequenceForElementDamping,
                              &Damping::SetFrequenceForElementDamping};
constexpr DampingValue kG = {"G", DampingKind::Structural, &Damping::GetGlobalDamping,
                             &Damping::SetGlobalDamping};
constexpr DampingValue kAlpha1 = {"ALPHA1", DampingKind::Rayleigh, &Damping::GetAlpha,
                                  &Damping::SetAlpha};
constexpr DampingValue kAlpha2 = {"ALPHA2", DampingKind::Rayleigh, &Damping::GetBeta,
                                  &Damping::SetBeta};

using QxNastranParamW3 = DampingParam<kW3>;
using QxNastranParamW4 = DampingParam<kW4>;
using QxNastranParamG = DampingParam<kG>;
using QxNastranParamALPHA1 = DampingParam<kAlpha1>;
using QxNastranParamALPHA2 = DampingParam<kAlpha2>;

template <class Handler>
using Registration = const QxNastranParamBase::Registration<Handler>;

Registration<QxNastranParamSIGMA> RegisterNastranParamSIGMA("SIGMA");
Registration<QxNastranParamTABS> RegisterNastranParamTABS("TABS");
Registration<QxNastranParamCOUPMASS> RegisterNastranParamCOUPMASS("COUPMASS");
Registration<QxNastranParamWTMASS> RegisterNastranParamWTMASS("WTMASS");
Registration<QxNastranParamW3> RegisterNastranParamW3("W3");
Registration<QxNastranParamW4> RegisterNastranParamW4("W4");
Registration<QxNastranParamG> RegisterNastranParamG("G");
Registration<QxNastranParamLGDISP> RegisterNastranParamLGDISP("LGDISP");
Registration<QxNastranParamALPHA1> RegisterNastranParamALPHA1("ALPHA1");
Registration<QxNastranParamALPHA2> RegisterNastranParamALPHA2("ALPHA2");

}  // namespace
}  // namespace KELVOR::ORBEX::VMK
