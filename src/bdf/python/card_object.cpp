#include "src/bdf/python/card_object.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "src/bdf/python/python_values.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

namespace py = boost::python;

constexpr char kPackedFieldEnd = ' ';

// Boost makes a new string of an attribute's name at every access; these are asked a million times.
// They are never released, as the interpreter is never finalised.
struct AttributeNames {
  PyObject* type = PyUnicode_InternFromString("type");
  PyObject* rawFields = PyUnicode_InternFromString("raw_fields");
  PyObject* rawId = PyUnicode_InternFromString("raw_id");
};

const AttributeNames& Names() {
  static const AttributeNames names;
  return names;
}

// Takes over the result of a call into Python. A failed call leaves no error pending.
py::object Result(PyObject* result) {
  if (!result) throw std::runtime_error(TakePythonError());
  return py::object(py::handle<>(result));
}

template <class Convert>
auto ConvertDict(const py::object& dict, Convert convert) {
  if (!PyDict_Check(dict.ptr())) throw std::bad_cast();
  std::map<std::string, decltype(convert(dict))> converted;
  PyObject* key = nullptr;
  PyObject* value = nullptr;
  for (Py_ssize_t at = 0; PyDict_Next(dict.ptr(), &at, &key, &value);) {
    converted.emplace(ExtractString(py::object(py::borrowed(key))),
                      convert(py::object(py::borrowed(value))));
  }
  return converted;
}

// The module's own cards also offer their fields from 1 on as one buffer, each field followed by a
// blank, which no field holds. That spares the making of a str for every field of every card. The
// buffer, like the name, is part of the card and stays as it is while the card lives.
std::optional<CardFields> ViewFieldsOf(const py::object& card) {
  PyObject* const object = card.ptr();
  if (Py_TYPE(object)->tp_name != std::string_view("qx_deck.Card")) return std::nullopt;
  Py_buffer view;
  if (!PyObject_CheckBuffer(object)) return std::nullopt;
  if (PyObject_GetBuffer(object, &view, PyBUF_SIMPLE) != 0) {
    DropPythonError();
    return std::nullopt;
  }
  const std::string_view packed(static_cast<const char*>(view.buf), view.len);
  PyBuffer_Release(&view);
  const py::object name = Result(PyObject_GetAttr(object, Names().type));
  Py_ssize_t size = 0;
  const char* const text = PyUnicode_AsUTF8AndSize(name.ptr(), &size);
  if (!text) {
    DropPythonError();
    throw std::bad_cast();
  }
  std::optional<CardFields> fields;  // the one object returned, so that it is never moved
  fields.emplace(std::string_view(text, size), packed, kPackedFieldEnd);
  return fields;
}

}  // namespace

std::string QxNastranTransObj::GetType() const {
  std::string type = ExtractString(Result(PyObject_GetAttr(object_.ptr(), Names().type)));
  if (type != std::string_view("QxControlCaseObj")) return type;
  return ExtractString(Result(PyObject_GetAttrString(object_.ptr(), "name")));
}

int QxNastranTransObj::GetId() const {
  // A card that offers its id spares the making of all its fields.
  if (PyObject* id = PyObject_GetAttr(object_.ptr(), Names().rawId)) {
    const py::object held = Result(id);
    int overflow = 0;
    const long value = PyLong_CheckExact(id) ? PyLong_AsLongAndOverflow(id, &overflow) : 0;
    const bool fits = PyLong_CheckExact(id) && overflow == 0 &&
                      value >= std::numeric_limits<int>::min() &&
                      value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : ExtractInt(held);
  }
  DropPythonError();
  const std::vector<std::string> fields = RawFieldsOf(object_);
  if (fields.size() < 2) throw std::out_of_range("invalid vector<T> subscript");
  return ParseInt(fields[1]);
}

std::vector<std::string> RawFieldsOf(const py::object& card) {
  if (const std::optional<CardFields> fields = ViewFieldsOf(card)) {
    std::vector<std::string> texts;
    texts.reserve(fields->Size());
    for (std::size_t i = 0; i < fields->Size(); ++i) texts.emplace_back(fields->Text(i));
    return texts;
  }
  return PyObjectToStringList(Result(PyObject_CallMethodNoArgs(card.ptr(), Names().rawFields)));
}

std::optional<CardFields> FieldsOf(const py::object& card) {
  std::optional<CardFields> fields = ViewFieldsOf(card);
  if (!fields) fields.emplace(RawFieldsOf(card));
  return fields;
}

std::vector<QxNastranTransObj> PyListToTransObjs(const py::object& list) {
  if (!PyList_Check(list.ptr())) throw std::bad_cast();
  std::vector<QxNastranTransObj> cards;
  cards.reserve(PyList_GET_SIZE(list.ptr()));
  for (Py_ssize_t i = 0; i < PyList_GET_SIZE(list.ptr()); ++i) {
    cards.emplace_back(py::object(py::borrowed(PyList_GET_ITEM(list.ptr(), i))));
  }
  return cards;
}

CardLists PyDictToCardLists(const py::object& dict) { return ConvertDict(dict, PyListToTransObjs); }

CardTable PyDictToCardTable(const py::object& dict) { return ConvertDict(dict, PyDictToCardLists); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
