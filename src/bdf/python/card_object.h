// A card as the Python module hands it over, and the deck as tables of such cards.
#pragma once

#include <boost/python/object.hpp>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxNastranTransObj : public QxVmkTransBaseObj {
 public:
  explicit QxNastranTransObj(const boost::python::object& object) : object_(object) {}

  // The card name, or the keyword of a case-control entry.
  std::string GetType() const override;
  const boost::python::object* GetObject() const override { return &object_; }
  int GetId() const override;
  void LetGo() const override { object_ = boost::python::object(); }

 private:
  mutable boost::python::object object_;
};

// Field 0 is the card name, field 1 its id; a blank field is an empty text.
std::vector<std::string> RawFieldsOf(const boost::python::object& card);

// The same, as views into a card of the module's own, which keeps its texts while it lives.
std::optional<CardFields> FieldsOf(const boost::python::object& card);

using CardLists = std::map<std::string, std::vector<QxNastranTransObj>>;  // by card name
using CardTable = std::map<std::string, CardLists>;                       // by group key

// Each throws std::bad_cast for a value that is not the list or dict it expects.
std::vector<QxNastranTransObj> PyListToTransObjs(const boost::python::object& list);
CardLists PyDictToCardLists(const boost::python::object& dict);
CardTable PyDictToCardTable(const boost::python::object& dict);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
