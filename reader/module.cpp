// The Python face of the native reader: the module qx_deck and its card objects.

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <structmember.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "reader/bulk_data.h"
#include "reader/deck_text.h"
#include "reader/references.h"

namespace deck {
namespace {

struct Release {
  void operator()(PyObject* object) const { Py_DECREF(object); }
};
using Object = std::unique_ptr<PyObject, Release>;

// Thrown when a call of the interpreter has failed and set its own exception.
struct PythonError {};

Object Own(PyObject* object) {
  if (object == nullptr) throw PythonError{};
  return Object(object);
}

void Check(int status) {
  if (status < 0) throw PythonError{};
}

Object Decode(std::string_view text) {
  return Own(PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace"));
}

// Holds only a str and a capsule, so it can be in no cycle and the collector need not track it.
struct CardObject {
  PyObject base;
  PyObject* name;
  PyObject* block;  // the capsule of the CardBlock that holds it
  const char* fields;
  uint32_t size;  // of the fields, each with its end
  int id;
};

PyObject* cardType = nullptr;
PyObject* deckError = nullptr;

// The cards of one name lie in one block, which the last of them to go takes with it. The
// interpreter's own memory for a million small objects would be pages fresh from the system, where
// the block takes memory that the deck's text has just left.
struct CardBlock {
  Object store;  // the capsule of the text of their fields
  std::unique_ptr<CardObject[]> cards;
};

void DeleteCard(PyObject* self) {
  auto* const card = reinterpret_cast<CardObject*>(self);
  PyTypeObject* const type = Py_TYPE(self);
  Py_DECREF(card->name);
  Py_DECREF(card->block);  // which may take the card's memory with it
  Py_DECREF(type);
}

PyObject* AsciiString(const char* text, Py_ssize_t size) {
  if (size == 1) return PyUnicode_FromOrdinal(*text);  // shared, as the empty one is
  PyObject* const string = PyUnicode_New(size, 127);
  if (string != nullptr && size > 0) std::memcpy(PyUnicode_1BYTE_DATA(string), text, size);
  return string;
}

PyObject* RawFields(PyObject* self, PyObject* /*unused*/) {
  const auto* const card = reinterpret_cast<CardObject*>(self);
  const char* const end = card->fields + card->size;
  Object list(PyList_New(1 + std::count(card->fields, end, kFieldEnd)));
  if (!list) return nullptr;
  PyList_SET_ITEM(list.get(), 0, Py_NewRef(card->name));
  Py_ssize_t index = 1;
  for (const char* start = card->fields; start != end; ++index) {
    const char* const stop = std::find(start, end, kFieldEnd);
    PyObject* const field = AsciiString(start, stop - start);
    if (field == nullptr) return nullptr;
    PyList_SET_ITEM(list.get(), index, field);
    start = stop + 1;
  }
  return list.release();
}

// The same fields as one buffer, each followed by kFieldEnd, for a reader in C that would rather
// not have a str made for every field of a million cards.
int GetFieldBuffer(PyObject* self, Py_buffer* view, int flags) {
  const auto* const card = reinterpret_cast<CardObject*>(self);
  return PyBuffer_FillInfo(view, self, const_cast<char*>(card->fields), card->size, 1, flags);
}

PyObject* MakeCardType() {
  static PyMemberDef members[] = {
      {"type", T_OBJECT_EX, offsetof(CardObject, name), READONLY, "The card's name."},
      {"raw_id", T_INT, offsetof(CardObject, id), READONLY, "Raw field 1 as an integer."},
      {}};
  static PyMethodDef methods[] = {
      {"raw_fields", RawFields, METH_NOARGS, "The name and the completed fields, each a str."}, {}};
  static PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(DeleteCard)},
                                {Py_bf_getbuffer, reinterpret_cast<void*>(GetFieldBuffer)},
                                {Py_tp_members, members},
                                {Py_tp_methods, methods},
                                {}};
  static PyType_Spec cardTypeDescription = {
      "qx_deck.Card", sizeof(CardObject), 0,
      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION | Py_TPFLAGS_IMMUTABLETYPE, slots};
  return PyType_FromSpec(&cardTypeDescription);
}

std::string* StoreOf(PyObject* capsule) {
  return static_cast<std::string*>(PyCapsule_GetPointer(capsule, nullptr));
}

Object MakeStore(std::string text) {
  auto store = std::make_unique<std::string>(std::move(text));
  Object capsule =
      Own(PyCapsule_New(store.get(), nullptr, [](PyObject* self) { delete StoreOf(self); }));
  [[maybe_unused]] const std::string* const nowTheCapsules = store.release();
  return capsule;
}

CardBlock* BlockOf(PyObject* capsule) {
  return static_cast<CardBlock*>(PyCapsule_GetPointer(capsule, nullptr));
}

Object MakeCards(const std::string& name, const CardList& list, PyObject* store) {
  const Object type = Own(PyUnicode_InternFromString(name.c_str()));
  const char* const text = StoreOf(store)->data();
  Object cards = Own(PyList_New(static_cast<Py_ssize_t>(list.cards.size())));
  auto made = std::make_unique<CardBlock>(CardBlock{
      Object(Py_NewRef(store)), std::make_unique_for_overwrite<CardObject[]>(list.cards.size())});
  CardObject* const block = made->cards.get();
  const Object capsule =
      Own(PyCapsule_New(made.get(), nullptr, [](PyObject* self) { delete BlockOf(self); }));
  [[maybe_unused]] const CardBlock* const nowTheCapsules = made.release();
  Py_ssize_t index = 0;
  for (const PackedCard& packed : list.cards) {
    CardObject* const card = block + index;
    PyObject_Init(&card->base, reinterpret_cast<PyTypeObject*>(cardType));
    card->name = Py_NewRef(type.get());
    card->block = Py_NewRef(capsule.get());
    card->fields = text + packed.offset;
    card->size = packed.size;
    card->id = packed.id;
    PyList_SET_ITEM(cards.get(), index++, &card->base);
  }
  return cards;
}

Object MakeGroups(BulkData bulk) {
  const Object store = MakeStore(std::move(bulk.store));
  Object groups = Own(PyDict_New());
  for (const auto& [name, list] : bulk.lists) {
    PyObject* const group =
        PyDict_SetDefault(groups.get(), Decode(list.group).get(), Own(PyDict_New()).get());
    if (group == nullptr) throw PythonError{};
    Check(PyDict_SetItemString(group, name.c_str(), MakeCards(name, list, store.get()).get()));
  }
  return groups;
}

Object MakePaths(const std::vector<std::string>& paths) {
  Object list = Own(PyList_New(0));
  for (const std::string& path : paths) {
    const Object decoded = Own(PyUnicode_DecodeFSDefaultAndSize(path.data(), std::ssize(path)));
    Check(PyList_Append(list.get(), decoded.get()));
  }
  return list;
}

// Runs `work` and turns what it throws into a Python exception.
template <typename Work>
PyObject* Guarded(const Work& work) {
  try {
    return work().release();
  } catch (const PythonError&) {
    return nullptr;
  } catch (const std::bad_alloc&) {
    PyErr_SetString(PyExc_MemoryError, "there is not enough memory to read the deck");
  } catch (const std::exception& error) {
    const std::string_view text = error.what();
    const Object message(
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace"));
    if (message) PyErr_SetObject(deckError, message.get());
  }
  return nullptr;
}

// A deck whose bulk data is read, and waits for its case control to be read before its check.
struct PendingDeck {
  DeckText deck;
  BulkData bulk;
};

PendingDeck* PendingOf(PyObject* capsule) {
  return static_cast<PendingDeck*>(PyCapsule_GetPointer(capsule, "qx_deck.pending"));
}

// A type of iterator that gives what an object of `size` bytes holds, one item at a time.
PyObject* MakeIteratorType(const char* name, int size, destructor remove, iternextfunc next) {
  PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void*>(remove)},
                         {Py_tp_iter, reinterpret_cast<void*>(PyObject_SelfIter)},
                         {Py_tp_iternext, reinterpret_cast<void*>(next)},
                         {}};
  PyType_Spec description = {
      name, size, 0,
      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION | Py_TPFLAGS_IMMUTABLETYPE, slots};
  return PyType_FromSpec(&description);
}

// The lines of the executive or of the case control, each made a (place, text) pair only when it
// is reached: a SET may go on for a million lines, and a pair of strs takes some 200 bytes. The
// pending deck holds the lines; once it is finished, there are none left to give.
struct LinesObject {
  PyObject base;
  PyObject* pending;  // the capsule of the pending deck
  std::vector<Line> DeckText::*lines;
  size_t next;
};

PyObject* linesType = nullptr;

void DeleteLines(PyObject* self) {
  auto* const lines = reinterpret_cast<LinesObject*>(self);
  PyTypeObject* const type = Py_TYPE(self);
  Py_DECREF(lines->pending);
  PyObject_Free(self);
  Py_DECREF(type);
}

PyObject* NextLine(PyObject* self) {
  return Guarded([self] {
    auto* const lines = reinterpret_cast<LinesObject*>(self);
    const std::vector<Line>& all = PendingOf(lines->pending)->deck.*(lines->lines);
    if (lines->next >= all.size()) return Object();
    const Line& line = all[lines->next++];
    return Own(PyTuple_Pack(2, Decode(line.Place()).get(), Decode(line.Text()).get()));
  });
}

Object MakeLines(PyObject* pending, std::vector<Line> DeckText::*lines) {
  auto* const object = PyObject_New(LinesObject, reinterpret_cast<PyTypeObject*>(linesType));
  if (object == nullptr) throw PythonError{};
  object->pending = Py_NewRef(pending);
  object->lines = lines;
  object->next = 0;
  return Object(&object->base);
}

// The findings of a deck's check, each made an (is_error, text, keyword, id) tuple only when it is
// reached, and let go of once given: a deck may give a finding of its own for each of a million
// cards, and a tuple and its str take some 250 bytes.
struct FindingsObject {
  PyObject base;
  Findings* findings;
};

PyObject* findingsType = nullptr;

void DeleteFindings(PyObject* self) {
  auto* const findings = reinterpret_cast<FindingsObject*>(self);
  PyTypeObject* const type = Py_TYPE(self);
  delete findings->findings;
  PyObject_Free(self);
  Py_DECREF(type);
}

PyObject* NextFinding(PyObject* self) {
  return Guarded([self] {
    Findings& findings = *reinterpret_cast<FindingsObject*>(self)->findings;
    if (findings.empty()) return Object();
    const Finding finding = std::move(findings.front());
    findings.pop_front();
    const Object keyword =
        finding.keyword.empty() ? Object(Py_NewRef(Py_None)) : Decode(finding.keyword);
    return Own(Py_BuildValue("(OOOi)", finding.isError ? Py_True : Py_False,
                             Decode(finding.text).get(), keyword.get(), finding.id));
  });
}

Object MakeFindings(Findings findings) {
  auto owned = std::make_unique<Findings>(std::move(findings));
  auto* const object = PyObject_New(FindingsObject, reinterpret_cast<PyTypeObject*>(findingsType));
  if (object == nullptr) throw PythonError{};
  object->findings = owned.release();
  return Object(&object->base);
}

PyObject* Read(PyObject* /*module*/, PyObject* path) {
  return Guarded([path] {
    PyObject* converted = nullptr;
    if (PyUnicode_FSConverter(path, &converted) == 0) throw PythonError{};
    const Object bytes(converted);

    auto pending = std::make_unique<PendingDeck>();
    DeckText& deck = pending->deck;
    deck = LoadDeck(PyBytes_AS_STRING(bytes.get()));
    const Object paths = MakePaths(deck.paths);
    const Object searched = MakePaths(deck.searched);
    pending->bulk = ReadBulkData(deck);
    Object names = Own(PyList_New(0));
    for (const auto& [name, list] : pending->bulk.lists) {
      Check(PyList_Append(names.get(), Decode(name).get()));
    }
    Object capsule = Own(PyCapsule_New(pending.get(), "qx_deck.pending",
                                       [](PyObject* self) { delete PendingOf(self); }));
    [[maybe_unused]] const PendingDeck* const nowTheCapsules = pending.release();
    const Object control =
        deck.hasControl ? Own(PyTuple_Pack(2, MakeLines(capsule.get(), &DeckText::executive).get(),
                                           MakeLines(capsule.get(), &DeckText::caseControl).get()))
                        : Object(Py_NewRef(Py_None));
    return Own(
        PyTuple_Pack(5, control.get(), capsule.get(), paths.get(), searched.get(), names.get()));
  });
}

std::vector<Selection> SelectionsOf(PyObject* list) {
  std::vector<Selection> selections;
  const Object items = Own(PySequence_Fast(list, "the selections must be a list"));
  for (Py_ssize_t index = 0; index < PySequence_Fast_GET_SIZE(items.get()); ++index) {
    PyObject* const item = PySequence_Fast_GET_ITEM(items.get(), index);
    const char* subcase = nullptr;
    const char* keyword = nullptr;
    int id = 0;
    const char* place = nullptr;
    if (PyArg_ParseTuple(item, "ssis", &subcase, &keyword, &id, &place) == 0) throw PythonError{};
    selections.push_back({subcase, keyword, id, place});
  }
  return selections;
}

PyObject* Finish(PyObject* /*module*/, PyObject* arguments) {
  return Guarded([arguments] {
    PyObject* capsule = nullptr;
    const char* sol = nullptr;
    PyObject* list = nullptr;
    int checks = 1;
    if (PyArg_ParseTuple(arguments, "OsO|p", &capsule, &sol, &list, &checks) == 0) {
      throw PythonError{};
    }
    PendingDeck* const pending = PendingOf(capsule);
    if (pending == nullptr) throw PythonError{};
    CheckedDeck checked = checks == 0 ? CheckedDeck{}
                          : list == Py_None
                              ? CheckReferences(pending->bulk, sol, {}, false)
                              : CheckReferences(pending->bulk, sol, SelectionsOf(list));
    std::vector<Finding> read;
    for (std::string& warning : pending->bulk.warnings) read.push_back({false, std::move(warning)});
    checked.findings.insert(checked.findings.begin(), std::make_move_iterator(read.begin()),
                            std::make_move_iterator(read.end()));
    pending->deck = {};  // its memory is wanted for the cards

    const Object findings = MakeFindings(std::move(checked.findings));
    Object leftOut = Own(PyList_New(0));
    for (const size_t index : checked.leftOutSelections) {
      Check(PyList_Append(leftOut.get(), Own(PyLong_FromSize_t(index)).get()));
    }
    const Object groups = MakeGroups(std::move(pending->bulk));
    pending->bulk = {};
    return Own(PyTuple_Pack(3, groups.get(), findings.get(), leftOut.get()));
  });
}

PyObject* ReadLine(PyObject* /*module*/, PyObject* arguments) {
  return Guarded([arguments] {
    const char* file = nullptr;
    Py_ssize_t number = 0;
    const char* text = nullptr;
    if (PyArg_ParseTuple(arguments, "sns", &file, &number, &text) == 0) throw PythonError{};
    DeckText deck;
    const SourceFile& source = deck.files.emplace_back(file, text, static_cast<size_t>(number));
    if (!source.text.empty()) deck.bulk.emplace_back(source.text, source);
    BulkData bulk = ReadBulkData(deck);
    Object warnings = Own(PyList_New(0));
    for (const std::string& warning : bulk.warnings) {
      Check(PyList_Append(warnings.get(), Decode(warning).get()));
    }
    const Object groups = MakeGroups(std::move(bulk));
    return Own(PyTuple_Pack(2, groups.get(), warnings.get()));
  });
}

PyObject* MakeModule() {
  static PyMethodDef functions[] = {
      {"read", Read, METH_O,
       "read(path) -> (control, pending, [path], [path], [name])\n\n"
       "control is None without CEND, else the executive and the case-control lines, each an\n"
       "iterator of (place, text) that the pending deck feeds until it is finished. The paths\n"
       "are those of the files read, the deck's first, and then those where an INCLUDE looked\n"
       "before the file that it read; the names those of the bulk cards.\n"
       "The pending deck goes to finish."},
      {"finish", Finish, METH_VARARGS,
       "finish(pending, sol, [(subcase, keyword, id, place)] or None, checks=True) ->\n"
       "({group: {name: [card]}}, findings, [index])\n\n"
       "Checks the references of the deck's cards and of the selections of its subcases, unless\n"
       "told not to; None for bulk data without case control, which may lack what it names.\n"
       "The findings are an iterator of (is_error, text, keyword, id), each given once; the\n"
       "keyword is one where the translator is to say what runs in the card's place. The\n"
       "indexes are those of the selections to leave out."},
      {"read_line", ReadLine, METH_VARARGS,
       "read_line(file, number, text) -> ({group: {name: [card]}}, [warning]) for one line of\n"
       "bulk data."},
      {}};
  static PyModuleDef definition = {PyModuleDef_HEAD_INIT, "qx_deck",
                                   "Reads the files of a deck and its bulk data.", -1, functions};
  Object module(PyModule_Create(&definition));
  if (!module) return nullptr;
  if ((cardType = MakeCardType()) == nullptr) return nullptr;
  linesType = MakeIteratorType("qx_deck.Lines", sizeof(LinesObject), DeleteLines, NextLine);
  if (linesType == nullptr) return nullptr;
  findingsType =
      MakeIteratorType("qx_deck.Findings", sizeof(FindingsObject), DeleteFindings, NextFinding);
  if (findingsType == nullptr) return nullptr;
  deckError = PyErr_NewException("qx_deck.DeckError", nullptr, nullptr);
  if (PyModule_AddObjectRef(module.get(), "DeckError", deckError) < 0) return nullptr;
  return module.release();
}

}  // namespace
}  // namespace deck

PyMODINIT_FUNC PyInit_qx_deck() { return deck::MakeModule(); }
