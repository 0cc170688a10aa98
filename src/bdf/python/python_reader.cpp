#include "src/bdf/python/python_reader.h"

#include <boost/python/import.hpp>

#include "host/utility/system.h"
#include "src/bdf/python/python_values.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

namespace py = boost::python;

constexpr int kNothingRead = -1;
constexpr int kWholeDeckRead = 0;

bool Accept(std::string& accepted, const std::string& path, bool valid) {
  accepted = valid ? path : "";
  return valid;
}

bool HoldsFile(const std::string& directory, const std::string& name) {
  return System::DirectoryExists(directory) && System::FileExists(directory + name);
}

py::object PathObject(const std::string& path) {
  return py::object(py::handle<>(PyUnicode_DecodeFSDefaultAndSize(path.data(), std::ssize(path))));
}

// Paths as the file system spells them, which need not be UTF-8. A module that names no files
// gives none.
std::vector<std::string> FilePaths(const py::object& states, const char* key) {
  std::vector<std::string> paths;
  const py::object list = states.attr("get")(key, py::list());
  for (py::ssize_t index = 0; index < len(list); ++index) {
    const py::object bytes(py::handle<>(PyUnicode_EncodeFSDefault(py::object(list[index]).ptr())));
    paths.emplace_back(PyBytes_AS_STRING(bytes.ptr()), PyBytes_GET_SIZE(bytes.ptr()));
  }
  return paths;
}

// A module that checks no references gives none. Each is handed over as it is taken, as a deck may
// give one for each of a million cards.
std::vector<DeckFinding> FindingsOf(const py::object& states, const FindingTaker& takeFinding) {
  std::vector<DeckFinding> kept;
  const py::object items(
      py::handle<>(PyObject_GetIter(states.attr("get")("findings", py::list()).ptr())));
  while (PyObject* const next = PyIter_Next(items.ptr())) {
    const py::object item{py::handle<>(next)};
    const py::object keyword = item[2];
    DeckFinding finding{ExtractBool(item[0]), ExtractString(item[1]),
                        keyword.is_none() ? "" : ExtractString(keyword), ExtractInt(item[3])};
    if (!takeFinding(finding)) kept.push_back(std::move(finding));
  }
  if (PyErr_Occurred() != nullptr) py::throw_error_already_set();
  return kept;
}

void ReportPythonError() {
  if (const std::string text = TakePythonError(); !text.empty()) ReportError(text);
}

// An isolated interpreter reads no environment and leaves the host its locale and its Ctrl-C.
bool InitializePython(const std::wstring& home) {
  // Python's own extension modules look for its symbols among the global ones.
  System::PinModule(reinterpret_cast<const void*>(&Py_IsInitialized));
  if (Py_IsInitialized()) return true;

  PyPreConfig preConfig;
  PyPreConfig_InitIsolatedConfig(&preConfig);
  preConfig.utf8_mode = 1;
#ifdef QX_SANITIZE
  // The sanitizers cannot see into Python's own allocator.
  preConfig.allocator = PYMEM_ALLOCATOR_MALLOC;
#endif
  if (PyStatus_Exception(Py_PreInitialize(&preConfig))) return false;

  PyConfig config;
  PyConfig_InitIsolatedConfig(&config);
  config.site_import = 0;
  const bool failed = PyStatus_Exception(PyConfig_SetString(&config, &config.home, home.c_str())) ||
                      PyStatus_Exception(Py_InitializeFromConfig(&config));
  PyConfig_Clear(&config);
  // Starting takes the lock, which the host or another of its threads may want next.
  if (!failed) PyEval_SaveThread();
  return !failed;
}

}  // namespace

bool QxPythonBdfReader::SetPythonHome(const std::string& directory) {
  return Accept(pythonHome, directory, HoldsFile(directory, "python.exe"));
}

bool QxPythonBdfReader::SetScriptDir(const std::string& directory) {
  return Accept(scriptDir, directory, HoldsFile(directory, "QxReadBdf.py"));
}

bool QxPythonBdfReader::SetBdfFile(const std::string& path) {
  return Accept(bdfPath, path, System::FileExists(path));
}

bool QxPythonBdfReader::Initialize() {
  if (IsInitialized()) return true;
  if (pythonHome.empty() || scriptDir.empty() || bdfPath.empty()) {
    Warn(Message::ReaderPathsMissing);
    return false;
  }
  return StartInterpreter();
}

bool QxPythonBdfReader::StartInterpreter() {
  const std::optional<std::wstring> home = System::AnsiToWide(pythonHome);
  if (!home || !InitializePython(*home)) {
    Warn(Message::PythonHomeNotConverted);
    return false;
  }
  lock.emplace();
  if (!ImportReaderModule()) return false;
  Warn(Message::InterpreterStarted);
  return true;
}

bool QxPythonBdfReader::ImportReaderModule() {
  Message failure = Message::SearchPathNotSet;
  try {
    const py::object searchPath = py::import("sys").attr("path");
    const py::object directory = PathObject(scriptDir);
    if (!len(searchPath) || searchPath[0] != directory) searchPath.attr("insert")(0, directory);

    failure = Message::ModuleNotLoaded;
    const py::object readerClass = py::import("QxReadBdf").attr("__dict__")["QxReadBdf"];
    reader =
        readerClass(PathObject(System::AnsiToUtf8(bdfPath)), dialect == Dialect::Nx ? "nx" : "msc");
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    ReportPythonError();
    Warn(failure);
    return false;
  }
}

QxBdfStates QxPythonBdfReader::ReadStates(const FindingTaker& takeFinding) {
  if (!reader) return {};
  try {
    const int outcome = ExtractInt(reader->attr("Read_bdf_file")());
    if (outcome == kNothingRead) return {};
    bulkOnly = outcome != kWholeDeckRead;
    const py::object states = reader->attr("Get_bdf_states_for_c")();
    // Despite its name, it answers true when there is something to take over.
    if (!ExtractBool(reader->attr("Is_empty")(states))) return {};
    return {PyDictToCardTable(states["bulk cards"]),
            PyDictToCardTable(states["control case"]),
            ExtractString(states["SOL"]),
            FilePaths(states, "files"),
            FilePaths(states, "searched"),
            FindingsOf(states, takeFinding)};
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    ReportPythonError();
    ThrowError(Message::DeckNotRead);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
