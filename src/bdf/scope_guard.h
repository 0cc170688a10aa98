// Pairs an action with its undoing.
#pragma once

#include <functional>
#include <utility>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxScopeGuard {
 public:
  explicit QxScopeGuard(std::function<void()> exit) : exit_(std::move(exit)) {}
  QxScopeGuard(const std::function<void()>& enter, std::function<void()> exit)
      : exit_(std::move(exit)) {
    enter();
  }
  QxScopeGuard(const QxScopeGuard&) = delete;
  QxScopeGuard& operator=(const QxScopeGuard&) = delete;
  ~QxScopeGuard() { exit_(); }

 private:
  std::function<void()> exit_;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
