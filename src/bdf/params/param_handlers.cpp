// The PARAMs that the model has a place for. One holds for the whole deck, so it is read into every
// step and written from the first that has it.

#include <algorithm>
#include <optional>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/params/param_lines.h"
#include "src/bdf/params/param_registry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK {
namespace {

using namespace STRUCTURAL;
using Model = QxVmkDataObjectSet;
using Dynamics = QxVmkDataStructuralDynamicParam;
using Damping = QxVmkDataAnalysisDamping;

// Stands in for a model without an attribute object, and is the value that SIGMA leaves unwritten
// when nothing radiates.
constexpr double kSiStefanBoltzmann = 5.67e-8;
constexpr double kCelsiusAbsoluteZero = -273.15;

// The value of the first step for which `get` gives one. Warns when a later step has another.
template <class Get>
auto DecidingValue(const Model& model, std::string_view name, Get get) {
  // An optional, as `get` returns one. Steps that give none neither decide nor disagree: none, 2,
  // 3 yields 2 with a warning, and none, 2, none yields 2 without.
  std::invoke_result_t<Get, const QxVmkDataAnalysisStep&> first;
  bool disagree = false;
  for (const PlacedStep& placed : AllSteps(model)) {
    const auto own = get(*placed.step);
    if (!first) first = own;
    disagree |= own && own != first;
  }
  const MessageSubject subject("PARAM", name);
  if (disagree) Warn("the steps disagree on it; the first that has it decides for all");
  return first;
}

// Turns a plain getter into one that gives none for a step without dynamics, so that such steps
// have no say.
template <class Value>
std::optional<Value> DecidingDynamicsValue(const Model& model, std::string_view name,
                                           Value (Dynamics::*get)() const) {
  return DecidingValue(model, name, [get](const QxVmkDataAnalysisStep& step) {
    const Dynamics* dynamics = DynamicsOf(step);
    return dynamics ? std::optional((dynamics->*get)()) : std::nullopt;
  });
}

// `isDefault` tells that the card asks for nothing special, such as a WTMASS of 1, so that losing
// it deserves no warning. The result may be empty; the importers then set nothing and still accept
// the card.
std::vector<Dynamics*> DynamicsToSet(const Model& model, bool isDefault) {
  std::vector<Dynamics*> all;
  for (const PlacedStep& placed : AllSteps(model)) {
    if (Dynamics* dynamics = DynamicsOf(*placed.step)) all.push_back(dynamics);
  }
  if (all.empty() && !isDefault) Warn("no step of this analysis can hold it; left out");
  return all;
}

QxVmkDataModelAttribute* FindAttribute(const Model& model) {
  const std::vector<QxVmkDataModelAttribute*> all = ObjectsOf<QxVmkDataModelAttribute>(model);
  return all.empty() ? nullptr : all.front();
}

// Null only when the model has no attribute object. Without a subcase the value is still set, and
// the warning concerns the writing alone.
QxVmkDataModelAttribute* AttributeToSet(const Model& model) {
  QxVmkDataModelAttribute* attribute = FindAttribute(model);
  if (!attribute) {
    Warn("the model has no place for it; left out");
  } else if (ObjectsIn(model, category::kSubcase).empty()) {
    Warn("it is not written back unless the model has a subcase");
  }
  return attribute;
}

// One load set with a face radiation group is enough. SIGMA and TABS are then written even at
// their usual values.
bool HasRadiation(const Model& model) {
  return std::ranges::any_of(ObjectsOf<QxVmkDataLoadSet>(model), [](const QxVmkDataLoadSet* set) {
    return set->GetLoadGroupDict().HasKey(Key(LoadType::FaceRadiation));
  });
}

class QxNastranParamSIGMA : public QxNastranParamBase {
  // Accepts the card even when there is no place for its value, as the warning has already been
  // given.
  bool Import(Model& model, std::string_view value) override {
    if (auto* attribute = AttributeToSet(model)) {
      attribute->SetStefanBoltzmannConst(ParseReal(value));
    }
    return true;
  }

  // Changes nothing in the model; it only tells the user which constant the radiation will use.
  void ImportDefault(Model&) override {
    if (SubPartContext().deckRadiates) {
      Warn(
          "the deck has radiation without it, and gets the model's value, by default 5.67e-8 (SI)");
    }
  }

  // A solver's default is 0, which would switch radiation off.
  void Export(const Model& model) override {
    const auto* attribute = FindAttribute(model);
    const double sigma = attribute ? attribute->GetStefanBoltzmannConst() : kSiStefanBoltzmann;
    // A model without an attribute compares equal to the SI value, so it gets a line only if it
    // radiates.
    if (!IsZero(sigma - kSiStefanBoltzmann) || HasRadiation(model)) {
      WriteParamLineReal("SIGMA", sigma);
    }
  }
};

// The model holds absolute zero, and TABS what must be added to a temperature to count from there.
class QxNastranParamTABS : public QxNastranParamBase {
  bool Import(Model& model, std::string_view value) override {
    if (auto* attribute = AttributeToSet(model)) {
      // The sign on the card does not matter: 459.67 and -459.67 both store -459.67. Subtracting
      // from 0.0, where a plain minus would give -0.0, stores a TABS of 0 as 0.0.
      attribute->SetAbsZeroTemp(0.0 - std::abs(ParseReal(value)));
    }
    return true;
  }

  // A radiating deck without TABS counts its temperatures from absolute zero already, hence 0.
  // Otherwise the model keeps the value it has.
  void ImportDefault(Model& model) override {
    auto* attribute = SubPartContext().deckRadiates ? FindAttribute(model) : nullptr;
    if (attribute) attribute->SetAbsZeroTemp(0.0);
  }

  void Export(const Model& model) override {
    const auto* attribute = FindAttribute(model);
    if (attribute &&
        (!IsZero(attribute->GetAbsZeroTemp() - kCelsiusAbsoluteZero) || HasRadiation(model))) {
      WriteParamLineReal("TABS", std::abs(attribute->GetAbsZeroTemp()));
    }
  }
};

class QxNastranParamCOUPMASS : public QxNastranParamBase {
  bool Import(Model& model, std::string_view value) override {
    // Zero and negative values both mean lumped.
    const bool coupled = ParseReal(value) > 0.0;
    for (Dynamics* dynamics : DynamicsToSet(model, !coupled)) {
      dynamics->SetMassType(coupled ? MassType::Coupled : MassType::Lumped);
    }
    return true;
  }

  void Export(const Model& model) override {
    if (const auto type = DecidingDynamicsValue(model, "COUPMASS", &Dynamics::GetMassType)) {
      // Any type other than lumped goes out as 1. The line appears whenever some step has
      // dynamics, even for the lumped default.
      WriteParamLineInt("COUPMASS", *type == MassType::Lumped ? -1 : 1);
    }
  }
};

class QxNastranParamWTMASS : public QxNastranParamBase {
  bool Import(Model& model, std::string_view value) override {
    const double factor = ParseReal(value);
    // A factor of 1 is still set on the steps, in place of what they held; it only silences the
    // warning when there are none.
    for (Dynamics* dynamics : DynamicsToSet(model, IsZero(factor - 1.0))) {
      dynamics->SetWeightToMass(factor);
    }
    return true;
  }

  void Export(const Model& model) override {
    const auto factor = DecidingDynamicsValue(model, "WTMASS", &Dynamics::GetWeightToMass);
    if (factor && !IsZero(*factor - 1.0)) WriteParamLineReal("WTMASS", *factor);
  }
};

// Export only: Import refuses the card.
class QxNastranParamLGDISP : public QxNastranParamBase {
  bool Import(Model&, std::string_view) override { return false; }

  void Export(const Model& model) override {
    const auto isLarge = DecidingValue(model, "LGDISP", [](const QxVmkDataAnalysisStep& step) {
      const NonlinearGeometry geometry = GeometryOf(step);
      // Unset gives the step no say, whereas Off is a value that can decide. With Off in the first
      // step and large displacement in the second, no line is written, but the disagreement is
      // reported.
      return geometry == NonlinearGeometry::Unset
                 ? std::nullopt
                 : std::optional(geometry != NonlinearGeometry::Off);
    });
    if (isLarge.value_or(false)) WriteParamLineInt("LGDISP", 1);
  }

  // Only static and direct transient steps carry this setting; other kinds count as unset.
  static NonlinearGeometry GeometryOf(const QxVmkDataAnalysisStep& step) {
    if (auto* p = StepParamAs<QxVmkDataStaticStepParam>(step)) return p->GetNonlinearGeometry();
    auto* transient = StepParamAs<QxVmkDataDirectTransientStepParam>(step);
    return transient ? transient->GetNonlinearGeometry() : NonlinearGeometry::Unset;
  }
};

// Selects the enable flag that guards a value, and whether it is written as one real or as a pair.
enum class DampingKind { Structural, Rayleigh };

struct DampingValue {
  std::string_view name;
  DampingKind kind;
  double (Damping::*get)() const;
  void (Damping::*set)(const double&);
};

// The registry creates handlers without arguments, so the description comes in as a template
// argument, and each constant makes a class of its own.
template <const DampingValue& kValue>
class DampingParam : public QxNastranParamBase {
  static constexpr bool kRayleigh = kValue.kind == DampingKind::Rayleigh;

  bool Import(Model& model, std::string_view text) override {
    const double value = ParseReal(text);
    for (const Dynamics* dynamics : DynamicsToSet(model, value == 0.0)) {
      // A step may have dynamics but no damping object; it is passed over.
      Damping* damping = dynamics->GetAnalysisDamping();
      if (!damping) continue;
      // ValueOf ignores a value whose flag is off, so without this the import would be lost on
      // export. G, W3 and W4 share the structural flag, ALPHA1 and ALPHA2 the Rayleigh one;
      // setting one makes its fellows count too.
      kRayleigh ? damping->SetReyleighDampingEnable(true)
                : damping->SetSructuralDampingEnable(true);
      (damping->*kValue.set)(value);
    }
    return true;
  }

  void Export(const Model& model) override {
    const double value = DecidingValue(model, kValue.name, ValueOf).value_or(0.0);
    // Zero means no damping and needs no line, even if it came from a first step that overrules a
    // later one.
    if (IsZero(value)) return;
    // The Rayleigh factors are complex numbers.
    kRayleigh ? WriteParamLineRealPair(kValue.name, value, 0.0)
              : WriteParamLineReal(kValue.name, value);
    // DecidingValue passes over steps without a value, yet the line holds for them too. With none
    // in the first step and G 0.05 in the second, the first is named here, unless it is static or
    // has no dynamics.
    for (const auto& [place, step] : AllSteps(model)) {
      if (DynamicsOf(*step) && !ValueOf(*step) &&
          LoadDomainOf(StepTypeOf(*step)) != LoadDomain::Static) {
        WarnAbout("subcase", place.subcaseId,
                  "the steps disagree on PARAM " + std::string(kValue.name) +
                      "; it gets that of the first that has it");
      }
    }
  }

  // A number stored under a flag that is off counts as none, not as zero.
  static std::optional<double> ValueOf(const QxVmkDataAnalysisStep& step) {
    const Dynamics* dynamics = DynamicsOf(step);
    const Damping* damping = dynamics ? dynamics->GetAnalysisDamping() : nullptr;
    return damping && IsEnabled(*damping) ? std::optional((damping->*kValue.get)()) : std::nullopt;
  }

  static bool IsEnabled(const Damping& damping) {
    return kRayleigh ? damping.GetReyleighDampingEnable() : damping.GetSructuralDampingEnable();
  }
};

// The name here goes into the written line, while the one given at registration finds the handler
// for a card; the two must agree.
constexpr DampingValue kW3 = {"W3", DampingKind::Structural, &Damping::GetFrequenceForGlobalDamping,
                              &Damping::SetFrequenceForGlobalDamping};
constexpr DampingValue kW4 = {"W4", DampingKind::Structural,
                              &Damping::GetFrequenceForElementDamping,
                              &Damping::SetFrequenceForElementDamping};
constexpr DampingValue kG = {"G", DampingKind::Structural, &Damping::GetGlobalDamping,
                             &Damping::SetGlobalDamping};
constexpr DampingValue kAlpha1 = {"ALPHA1", DampingKind::Rayleigh, &Damping::GetAlpha,
                                  &Damping::SetAlpha};
// ALPHA2 is the factor that the model calls beta.
constexpr DampingValue kAlpha2 = {"ALPHA2", DampingKind::Rayleigh, &Damping::GetBeta,
                                  &Damping::SetBeta};

using QxNastranParamW3 = DampingParam<kW3>;
using QxNastranParamW4 = DampingParam<kW4>;
using QxNastranParamG = DampingParam<kG>;
using QxNastranParamALPHA1 = DampingParam<kAlpha1>;
using QxNastranParamALPHA2 = DampingParam<kAlpha2>;

// Each object enters its class in the registry during static initialisation. The registry is built
// inside the first of these constructors, so it is destroyed after them and their destructors can
// still erase from it.
template <class Handler>
using Registration = const QxNastranParamBase::Registration<Handler>;

// Names must be unique, as a second registration under the same name replaces the first.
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
