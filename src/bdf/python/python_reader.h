// Reads a deck by running the module QxReadBdf in the embedded interpreter.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/bdf/python/card_object.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// What the module's check of the deck's references found, worded for the user with its place.
struct DeckFinding {
  bool isError = true;
  std::string text;
  // For a card that a subcase selects wrongly, or that the deck lacks, where the entry is kept:
  // its keyword and id, so that the message can say what the step runs in its place.
  std::string keyword;
  int id = 0;
};

struct QxBdfStates {
  CardTable bulkCards;
  CardTable controlCase;
  std::string sol;
  std::vector<std::string> files;  // the paths of the deck and of all that it included
  // Where an INCLUDE looked before the file that it read.
  std::vector<std::string> searched;
  // Those that name a keyword; the reader hands the others over as it takes them.
  std::vector<DeckFinding> findings;
};

// Gives whether it has taken the finding; the reader keeps those that it leaves.
using FindingTaker = std::function<bool(DeckFinding& finding)>;

enum class Dialect { Msc = 0, Nx = 1 };

// Holds the interpreter's lock, and leaves it as it was found. The interpreter must be running.
class PythonLock {
 public:
  PythonLock() = default;
  PythonLock(const PythonLock&) = delete;
  PythonLock& operator=(const PythonLock&) = delete;
  ~PythonLock() { PyGILState_Release(before_); }

 private:
  PyGILState_STATE before_ = PyGILState_Ensure();
};

// One per import. The interpreter is started by the first and runs for the life of the process.
// The cards that it gives must not outlive it, as it holds the lock for them.
class QxPythonBdfReader {
 public:
  explicit QxPythonBdfReader(Dialect deckDialect) : dialect(deckDialect) {}

  // Each gives false for a path that is not what it should be. A directory ends in a separator.
  bool SetPythonHome(const std::string& directory);
  bool SetScriptDir(const std::string& directory);
  bool SetBdfFile(const std::string& path);

  bool Initialize();
  bool IsInitialized() const { return reader.has_value(); }

  // Throws when the deck cannot be read.
  QxBdfStates ReadStates(const FindingTaker& takeFinding);
  bool IsBulkDataOnly() const { return bulkOnly; }

 private:
  bool StartInterpreter();
  bool ImportReaderModule();

  // Empty until accepted.
  std::string pythonHome;
  std::string scriptDir;
  std::string bdfPath;

  Dialect dialect;
  std::optional<PythonLock> lock;
  std::optional<boost::python::object> reader;
  bool bulkOnly = false;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
