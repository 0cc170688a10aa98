// The handlers of single PARAM entries, and the registry in which they enter themselves by name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/data/object_set.h"

template <class Base>
class QxBaseKlassRegister {
 public:
  using Creator = std::unique_ptr<Base> (*)();
  using Registry = std::unordered_map<std::string, Creator>;

  static Registry& GetRegistry() {
    static Registry registry;
    return registry;
  }

  // Null for a name that is not registered.
  static std::unique_ptr<Base> Create(const std::string& name) {
    const auto found = GetRegistry().find(name);
    return found == GetRegistry().end() ? nullptr : found->second();
  }

  // Keeps a class in the registry for as long as it lives.
  template <class Klass>
  class Registration {
   public:
    explicit Registration(std::string name) : name_(std::move(name)) {
      GetRegistry()[name_] = []() -> std::unique_ptr<Base> { return std::make_unique<Klass>(); };
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { GetRegistry().erase(name_); }

   private:
    std::string name_;
  };
};

namespace KELVOR::ORBEX::VMK {

class QxNastranParamBase : public QxBaseKlassRegister<QxNastranParamBase> {
 public:
  virtual ~QxNastranParamBase() = default;

  // False refuses the card.
  virtual bool Import(QxVmkDataObjectSet& model, std::string_view value) = 0;

  // For a deck that does not give it, after the last card.
  virtual void ImportDefault(QxVmkDataObjectSet&) {}

  // Writes at most one line.
  virtual void Export(const QxVmkDataObjectSet& model) = 0;
};

}  // namespace KELVOR::ORBEX::VMK
