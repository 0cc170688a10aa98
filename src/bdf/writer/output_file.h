// The file behind the deck's stream. A deck is written beside its target and takes that place only
// when it is whole. A pipe or a device is written directly.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Notes the files that an import read, which no export may replace: the written deck is one file,
// so a deck that included one of them could no longer be read, and the deck itself would lose what
// the translation left out. Nor may an export make a file where an INCLUDE looked before the file
// that it read, as the deck would then read the written one in its place. The note outlives the
// call, as the host writes the model later, and holds for every model, since the host may free a
// model and make the next where it was.
void NoteDeckFiles(const std::vector<std::string>& paths, const std::vector<std::string>& searched);

class OutputFile {
 public:
  // The file must not replace any that a deck was read from.
  explicit OutputFile(const std::string& path) : path_(path) {}
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Removes a deck that has not taken its place. A signal that ends the process removes it too.
  ~OutputFile();

  // Each files an error when it gives false.
  bool Open();
  bool Close();
  bool Commit();

 private:
  bool OpenBesideTarget();
  bool IsDeckFile() const;
  bool WouldBeIncluded() const;
  bool Fail(const char* failure) const;

  std::string path_;
  std::filesystem::path target_;
  std::filesystem::path folder_;  // of the target
  std::filesystem::path draft_;   // empty when the target is written directly
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
