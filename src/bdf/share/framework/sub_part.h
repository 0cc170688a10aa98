// What every domain of the translator stands on: a table of importers and one of exporters.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/data/object_set.h"
#include "src/bdf/share/framework/id_counter.h"

namespace boost::python::api {
class object;
}

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// One card of the deck, or one entry of its case control.
class QxVmkTransBaseObj {
 public:
  virtual std::string GetType() const = 0;
  virtual const boost::python::api::object* GetObject() const = 0;
  virtual int GetId() const = 0;
  // Gives back what the reader holds for the card once the card is translated, so that a large
  // mesh's cards do not stay beside the model that is made of them. Nothing asks for it after.
  virtual void LetGo() const {}
  virtual ~QxVmkTransBaseObj() = default;
};

// Neither argument is ever null. False refuses the card, which must then have left nothing behind.
using CardImporter = bool(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card);

// False when it gave up before all objects of its kind were written.
using KindExporter = bool(QxVmkDataObjectSet* model);

// Files the warning for a card that nobody takes.
void ReportUntranslated(const QxVmkTransBaseObj& card);

using CardOfKind = std::function<std::string_view(const QxVmkDataObjectSet& model, int kind)>;

// The card of each kind from a table, and none for the kinds that write nothing.
CardOfKind CardsOfKinds(std::map<int, std::string_view> cards);

// A sub-part lives for one call. Its destructor resets what its importers and exporters keep.
class QxVmkNastranFemSubPart {
 public:
  QxVmkNastranFemSubPart(const QxVmkNastranFemSubPart&) = delete;
  QxVmkNastranFemSubPart& operator=(const QxVmkNastranFemSubPart&) = delete;

  void AddCard(const QxVmkTransBaseObj* card, std::string_view name, int priority);
  void UpdateMaxId(const QxVmkTransBaseObj* card);
  void ImportCards(QxVmkDataObjectSet* model);

  void AddExportKind(int kind);
  void ExportAll(QxVmkDataObjectSet* model);
  bool ExportKind(QxVmkDataObjectSet* model, int kind);

 protected:
  // `kindName` names an export kind in messages, as in "element type". It is empty for a sub-part
  // whose objects only serve others and have no cards of their own.
  explicit QxVmkNastranFemSubPart(std::string_view kindName) : kindName_(kindName) {}
  ~QxVmkNastranFemSubPart() = default;

  std::unordered_map<std::string, std::function<CardImporter>> importers;
  std::map<int, std::function<KindExporter>> exporters;
  // For what can only be settled once all cards of the sub-part are read.
  std::function<void(QxVmkDataObjectSet&)> afterLastCard;
  // For what a card must know of the other cards before any is read, such as which ids the
  // combinations have: each card of such a name is shown to it as it is handed over.
  std::map<std::string, std::function<void(const QxVmkTransBaseObj&)>, std::less<>> noteCard;
  // The name of the card that a kind is written as. A deck is read again card by card in order of
  // name, so where the kinds follow the order of the model's objects, which an import makes some of
  // on the side, they are written in that order: the second round trip then meets them as the
  // first wrote them.
  CardOfKind cardOfKind;
  IdCounter idCounter;

 private:
  using Importer = std::function<CardImporter>;
  struct Queue {
    std::deque<const QxVmkTransBaseObj*> cards;
    // From which card on an importer takes them; a null one where nobody takes them.
    std::vector<std::pair<std::size_t, const Importer*>> runs;
  };

  const Importer* FindImporter(const std::string& name) const;
  bool TranslateCard(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card,
                     const Importer* importer);

  std::string_view kindName_;
  std::map<int, Queue> cardsByPriority;
  // Cards come in long runs of one name, so their importer is looked up once a run.
  std::string lastName_;
  const Importer* lastImporter_ = nullptr;
  std::vector<int> exportKinds;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
