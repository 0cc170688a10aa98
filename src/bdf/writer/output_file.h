// The file behind the deck's stream. A deck is written beside its target and takes that place only
// when it is whole. A pipe or a device is written directly.
#pragma once

#include <filesystem>
#include <string>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class OutputFile {
 public:
  explicit OutputFile(const std::string& path) : path_(path) {}
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Removes a deck that has not taken its place.
  ~OutputFile();

  // Each files an error when it gives false.
  bool Open();
  bool Close();
  bool Commit();

 private:
  bool OpenBesideTarget();
  bool Fail(const char* failure) const;

  std::string path_;
  std::filesystem::path target_;
  std::filesystem::path draft_;  // empty when the target is written directly
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
