#include "src/bdf/python/card_object.h"

#include <structmember.h>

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

// The module's own cards hold their name and id as members. Reading them where the type's
// descriptors say they lie spares an attribute look-up for every card of a million, and for the id
// the making of an int. A type without such members gives no places, and its cards are asked.
struct CardMembers {
  PyObject* type = nullptr;  // held, so that no other type takes its place in memory
  Py_ssize_t nameAt = -1;    // of a str that is always set
  Py_ssize_t idAt = -1;      // of an int
};

Py_ssize_t PlaceOf(PyTypeObject* type, const char* name, int kind) {
  PyObject* const descriptor = PyDict_GetItemString(type->tp_dict, name);  // borrowed
  if (descriptor == nullptr || !PyObject_TypeCheck(descriptor, &PyMemberDescr_Type)) return -1;
  const PyMemberDef* const member = reinterpret_cast<PyMemberDescrObject*>(descriptor)->d_member;
  return member->type == kind ? member->offset : -1;
}

// Of the module's own cards, or none.
const CardMembers* MembersOf(PyObject* object) {
  PyTypeObject* const type = Py_TYPE(object);
  static CardMembers members;
  if (members.type != reinterpret_cast<PyObject*>(type)) {
    if (type->tp_name != std::string_view("qx_deck.Card")) return nullptr;
    Py_XDECREF(members.type);
    members = {Py_NewRef(reinterpret_cast<PyObject*>(type)), PlaceOf(type, "type", T_OBJECT_EX),
               PlaceOf(type, "raw_id", T_INT)};
  }
  return &members;
}

template <class Value>
Value Member(PyObject* object, Py_ssize_t place) {
  return *reinterpret_cast<const Value*>(reinterpret_cast<const char*>(object) + place);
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
  const CardMembers* const members = MembersOf(object);
  if (members == nullptr) return std::nullopt;
  Py_buffer view;
  if (!PyObject_CheckBuffer(object)) return std::nullopt;
  if (PyObject_GetBuffer(object, &view, PyBUF_SIMPLE) != 0) {
    DropPythonError();
    return std::nullopt;
  }
  const std::string_view packed(static_cast<const char*>(view.buf), view.len);
  PyBuffer_Release(&view);
  // The card holds its name while it lives.
  PyObject* const held =
      members->nameAt >= 0 ? Member<PyObject*>(object, members->nameAt) : nullptr;
  const py::object name = held != nullptr ? py::object(py::borrowed(held))
                                          : Result(PyObject_GetAttr(object, Names().type));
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
  if (const CardMembers* members = MembersOf(object_.ptr()); members && members->idAt >= 0) {
    return Member<int>(object_.ptr(), members->idAt);
  }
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
