// Undoes an action when its scope ends. The undoing must not throw, so it asks for no memory.
#pragma once

#include <functional>
#include <utility>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxScopeGuard {
 public:
  explicit QxScopeGuard(std::function<void()> exit) : exit_(std::move(exit)) {}
  QxScopeGuard(const QxScopeGuard&) = delete;
  QxScopeGuard& operator=(const QxScopeGuard&) = delete;
  ~QxScopeGuard() { exit_(); }

 private:
  std::function<void()> exit_;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
