/*
 * Turns Python objects into C++ text and numbers, and Python errors into C++ exceptions. Nested
 * lists and arrays are walked recursively down to single values, each of which is written by its
 * type name. A failed conversion clears the pending Python error before it throws, so that later
 * calls into Python start without one. The functions work on live Python objects, so the caller
 * must hold the interpreter's lock.
 */
#include "src/bdf/python/python_values.h"

#include <boost/python/extract.hpp>
#include <charconv>
#include <new>
#include <typeinfo>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

namespace py = boost::python;

template <class T>
T Extract(const py::object& value) {
  try {
    return py::extract<T>(value)();
  } catch (const py::error_already_set&) {
    DropPythonError();
    throw std::bad_cast();
  } catch (const std::bad_cast&) {
    throw std::bad_cast();
  }
}

// Every field of every card comes through here, which is why it passes Boost's converters by.
std::string_view TextOf(PyObject* value) {
  // The text stays in a buffer that the str object owns, so the view is valid only while that
  // object lives.
  Py_ssize_t size = 0;
  const char* text = PyUnicode_AsUTF8AndSize(value, &size);
  if (!text) {
    DropPythonError();
    throw std::bad_cast();
  }
  return {text, static_cast<std::size_t>(size)};
}

// The buffer fits the longest result: 309 digits before the point, 15 after it, the point and a
// sign make 326 of its 327 characters. 2.5 becomes "2.500000000000000".
std::string Fixed(double value) {
  constexpr int kDecimals = 15;
  char buffer[std::numeric_limits<double>::max_exponent10 + kDecimals + 4];
  return {buffer,
          std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, kDecimals).ptr};
}

void Flatten(const py::object& value, std::vector<std::string>& texts) {
  if (PyList_CheckExact(value.ptr())) {
    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(value.ptr()); ++i) {
      PyObject* item = PyList_GET_ITEM(value.ptr(), i);
      // A str is by far the simplest case and is copied without a new reference or another call.
      if (PyUnicode_CheckExact(item)) {
        texts.emplace_back(TextOf(item));
      } else {
        Flatten(py::object(py::borrowed(item)), texts);
      }
    }
  } else if (GetPyTypeName(value) == "numpy.ndarray") {
    Flatten(value.attr("tolist")(), texts);
  } else {
    texts.push_back(PyValueToString(value));
  }
}

}  // namespace

std::string ExtractString(const py::object& value) { return std::string(TextOf(value.ptr())); }
int ExtractInt(const py::object& value) { return Extract<int>(value); }
long ExtractLong(const py::object& value) { return Extract<long>(value); }
double ExtractDouble(const py::object& value) { return Extract<double>(value); }
bool ExtractBool(const py::object& value) { return Extract<bool>(value); }

std::string_view GetPyTypeName(const py::object& value) { return Py_TYPE(value.ptr())->tp_name; }

// Goes by the exact type name, so True gives "1" through the bool branch although a Python bool is
// also an int. An int too large for a C++ int throws std::bad_cast.
std::string PyValueToString(const py::object& value) {
  const std::string_view type = GetPyTypeName(value);
  if (type == "str") return ExtractString(value);
  if (type == "int") return std::to_string(ExtractInt(value));
  if (type == "float") return Fixed(ExtractDouble(value));
  if (type == "long") return std::to_string(ExtractLong(value));
  if (type == "bool") return ExtractBool(value) ? "1" : "0";
  if (type == "NoneType") return "";
  if (type == "numpy.float64") return Fixed(ExtractDouble(value.attr("item")()));
  throw std::bad_cast();
}

std::vector<std::string> PyObjectToStringList(const py::object& value) {
  std::vector<std::string> texts;
  if (PyList_CheckExact(value.ptr())) texts.reserve(PyList_GET_SIZE(value.ptr()));
  try {
    Flatten(value, texts);
  } catch (const std::bad_alloc&) {
    // Lack of memory must stay recognisable, so it is passed on before the general handler turns
    // the rest into a plain exception.
    throw;
  } catch (...) {
    DropPythonError();
    throw std::exception();
  }
  return texts;
}

void DropPythonError() {
  // Asked before the clearing, which would lose the answer.
  const bool outOfMemory = PyErr_ExceptionMatches(PyExc_MemoryError);
  PyErr_Clear();
  if (outOfMemory) throw std::bad_alloc();
}

std::string TakePythonError() {
  if (PyErr_ExceptionMatches(PyExc_MemoryError)) DropPythonError();
  PyObject* parts[3] = {};
  PyErr_Fetch(&parts[0], &parts[1], &parts[2]);
  PyErr_NormalizeException(&parts[0], &parts[1], &parts[2]);
  // The fetch hands over ownership of all three, and the handles release them on each way out.
  const py::handle<> type(py::allow_null(parts[0]));
  const py::handle<> error(py::allow_null(parts[1]));
  const py::handle<> traceback(py::allow_null(parts[2]));
  if (!error) return {};

  // Encoded like a file name, since it usually begins with one.
  const py::handle<> text(py::allow_null(PyObject_Str(error.get())));
  const py::handle<> bytes(py::allow_null(text ? PyUnicode_EncodeFSDefault(text.get()) : nullptr));
  // Making the text can itself fail; that second error is dropped and the type's name is given
  // instead.
  PyErr_Clear();
  const bool hasText = bytes && PyBytes_GET_SIZE(bytes.get()) > 0;
  return hasText ? PyBytes_AS_STRING(bytes.get()) : Py_TYPE(error.get())->tp_name;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
