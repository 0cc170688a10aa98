/*
 * Tests the reader's dealings with Python: the module it calls, the turning of Python values into
 * text, and the interpreter lock. The PythonReader fixture starts the interpreter by a first read,
 * holds the lock and puts a small Python class in the place of the QxReadBdf module.
 * PythonOfTheHost does without that fixture, because it has to see the lock as a host program
 * would leave it.
 */
#include "src/bdf/python/python_reader.h"

#include <boost/python/dict.hpp>
#include <boost/python/exec.hpp>
#include <boost/python/import.hpp>
#include <thread>

#include "src/bdf/python/python_values.h"
#include "src/bdf/share/text/messages.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

namespace py = boost::python;

// Any module that keeps the contract must do, so these tests put one of their own in its place.
class PythonReader : public DeckTest {
 protected:
  // The body runs while `names` and the lock still exist. Without the removal a later test would
  // import the replacement again, as Python looks in sys.modules first.
  ~PythonReader() override { Run("import sys; del sys.modules['QxReadBdf']"); }

  // `names` serves as the globals of the code and stays between calls, so what one run defines can
  // be used by the next or looked up in the result.
  py::object Run(const std::string& code) {
    py::exec(code.c_str(), names);
    return names;
  }

  // The three arguments are Python expressions pasted behind `return`. They are evaluated when the
  // reader calls the method, so "1 // 0" raises during the read and not here.
  void ReplaceModule(const std::string& outcome, const std::string& takeOver,
                     const std::string& fields) {
    Run(R"(
import sys
class Card:
    type = "GRID"
    def raw_fields(self): return )" +
        fields + R"(
class QxReadBdf:
    def __init__(self, path, dialect): assert dialect == "msc"
    def Read_bdf_file(self): return )" +
        outcome + R"(
    def Get_bdf_states_for_c(self):
        return {"bulk cards": {"nodes": {"GRID": [Card()]}}, "control case": {}, "SOL": ""}
    def Is_empty(self, states): return )" +
        takeOver + R"(
sys.modules["QxReadBdf"] = type(sys)("QxReadBdf")
sys.modules["QxReadBdf"].QxReadBdf = QxReadBdf
)");
    Reset();
  }

 private:
  // Members are made in this order and destroyed in reverse: interpreter, lock, dictionary. The
  // dictionary must therefore be gone before the lock is released.
  const bool started = Read("GRID,1");  // the interpreter must run before `names` is made
  PythonLock lock;
  py::dict names;
};

TEST_F(PythonReader, TheModulesAnswersDecideWhatIsTakenOver) {
  // The inner list is flattened into the card, and True becomes 1.
  const std::string grid = "['GRID', 12, 0, [1.5, True], 2, '0']";
  const struct {
    std::string outcome, takeOver, fields;
    bool read;
    Lines cards;
  } cases[] = {
      {"2", "True", grid, true, {"GRID,12,0,1.5,1.,2.,0"}},
      {"-1", "True", grid, true, {}},
      {"2", "False", grid, true, {}},
      {"1 // 0", "True", grid, false, {}},
      {"2", "True", "['GRID']", false, {}},
  };
  for (const auto& [outcome, takeOver, fields, read, cards] : cases) {
    ReplaceModule(outcome, takeOver, fields);
    // The replacement never opens the path it gets, so the text of the deck has no influence. An
    // outcome of -1, or False from Is_empty, gives a successful read without cards; an exception
    // or a GRID without fields makes the read fail.
    EXPECT_EQ(Read("any"), read) << outcome;
    Write();
    EXPECT_EQ(Cards(), cards) << outcome;
  }
}

TEST_F(PythonReader, ValuesBecomeTextByTheirType) {
  // The two types only bear the names of numpy's, so numpy need not be installed.
  const py::object values = Run(R"(
Scalar = type("numpy.float64", (), {"item": lambda self: 0.25})
Array = type("numpy.ndarray", (), {"tolist": lambda self: [[1.0], [2]]})
good = ["A", -12, None, False, Scalar(), Array()]
)");
  EXPECT_THAT(PyObjectToStringList(values["good"]),
              ElementsAre("A", "-12", "", "0", "0.250000000000000", "1.000000000000000", "2"));
  // A dictionary inside a list has no text form, and 2**40 does not fit a 32-bit int.
  EXPECT_THROW(PyObjectToStringList(py::eval("[{}]", values)), std::exception);
  EXPECT_THROW(PyValueToString(py::eval("2**40", values)), std::bad_cast);
}

TEST_F(PythonReader, TheStandardLibrarysExtensionModulesLoad) {
  EXPECT_NO_THROW(py::import("_json"));
}

using PythonOfTheHost = DeckTest;

TEST_F(PythonOfTheHost, IsLockedForAReadAndLeftAsItWasFound) {
  if (!Py_IsInitialized()) {
    PyPreConfig preConfig;
    PyPreConfig_InitIsolatedConfig(&preConfig);
    preConfig.utf8_mode = 1;
    // The allocator has to be chosen here, before Python makes its first allocation.
    preConfig.allocator = PYMEM_ALLOCATOR_MALLOC;  // the leak check cannot see into Python's own
    ASSERT_FALSE(PyStatus_Exception(Py_PreInitialize(&preConfig)));
    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    config.site_import = 0;
    PyConfig_SetBytesString(&config, &config.home, BINARY_DIR "/Python37");
    ASSERT_FALSE(PyStatus_Exception(Py_InitializeFromConfig(&config)));
    PyConfig_Clear(&config);
    // Initialization leaves the lock with this thread. Unless it is given up, the check below
    // fails and the second thread waits forever.
    PyEval_SaveThread();
  }
  EXPECT_TRUE(Read("GRID,1"));
  EXPECT_FALSE(Read("GRID,x"));
  EXPECT_FALSE(PyGILState_Check());
  // Would hang if one of the reads before, the failed one included, had kept the lock.
  std::thread([this] { EXPECT_TRUE(Read("GRID,2")); }).join();

  // With the lock already held by the caller, a read must neither block nor release it.
  const PythonLock lock;
  EXPECT_TRUE(Read("GRID,3"));
  EXPECT_TRUE(PyGILState_Check());
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
