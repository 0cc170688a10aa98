// The host's path class.
#pragma once

#include <string>

namespace KELVOR::ORBEX::FileSystem {

class QxPath {
 public:
  explicit QxPath(const char* path) : path_(path) {}

  QxPath Parent() const;
  std::string ToString() const { return path_; }

 private:
  std::string path_;
};

}  // namespace KELVOR::ORBEX::FileSystem
