/*
 * Queues the cards handed over by AddCard, lets ImportCards run an importer for each in ascending
 * order of priority, and lets ExportAll run an exporter for each kind gathered by AddExportKind. A
 * card or kind that fails is reported and the rest go on; of the exceptions from importers and
 * exporters, only std::bad_alloc reaches the caller.
 */
#include "src/bdf/share/framework/sub_part.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using VmkTranslatorGlobal::GetMessageContext;

void ReportUntranslated(const QxVmkTransBaseObj& card) {
  const int id = card.GetId();
  const MessageSubject subject(card.GetType(), id == 0 ? "" : std::to_string(id));
  Warn(Message::CardNotTranslated);
}

// The returned function owns the table but not the characters of the names, which must outlive it.
// A kind that is not listed gets an empty name and so sorts first in ExportAll.
CardOfKind CardsOfKinds(std::map<int, std::string_view> cards) {
  return [cards = std::move(cards)](const QxVmkDataObjectSet&, int kind) {
    const auto card = cards.find(kind);
    return card == cards.end() ? std::string_view() : card->second;
  };
}

void QxVmkNastranFemSubPart::AddCard(const QxVmkTransBaseObj* card, std::string_view name,
                                     int priority) {
  if (const auto note = noteCard.find(name); note != noteCard.end()) note->second(*card);
  // The pointer is kept for the whole run and in the queue, so the importers must be registered
  // before the first card and stay in place until ImportCards is done.
  if (name != lastName_) {
    lastName_ = name;
    lastImporter_ = FindImporter(lastName_);
  }
  Queue& queue = cardsByPriority[priority];
  // Three cards of one importer followed by one of another give runs starting at 0 and 3. Each
  // queue compares with its own last run, because cards of another priority may have come in
  // between.
  if (queue.runs.empty() || queue.runs.back().second != lastImporter_) {
    queue.runs.emplace_back(queue.cards.size(), lastImporter_);
  }
  queue.cards.push_back(card);
}

void QxVmkNastranFemSubPart::UpdateMaxId(const QxVmkTransBaseObj* card) {
  idCounter.Reserve(card->GetId());
}

void QxVmkNastranFemSubPart::ImportCards(QxVmkDataObjectSet* model) {
  for (const auto& [priority, queue] : cardsByPriority) {
    // A queue is only made when a card is added, so it has at least one run, and that one starts
    // at card 0.
    auto run = queue.runs.begin();
    for (std::size_t i = 0; i < queue.cards.size(); ++i) {
      if (std::next(run) != queue.runs.end() && std::next(run)->first == i) ++run;
      TranslateCard(model, queue.cards[i], run->second);
      queue.cards[i]->LetGo();
    }
  }
  // The cards go with the reader once all are translated; their memory is wanted for the model.
  cardsByPriority.clear();
  // The context may still name the last card, which messages from afterLastCard must not be tied
  // to.
  GetMessageContext() = {};
  if (afterLastCard) afterLastCard(*model);
}

const QxVmkNastranFemSubPart::Importer* QxVmkNastranFemSubPart::FindImporter(
    const std::string& name) const {
  const auto importer = importers.find(name);
  return importer == importers.end() ? nullptr : &importer->second;
}

bool QxVmkNastranFemSubPart::TranslateCard(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card,
                                           const Importer* importer) {
  // Cleared so that a name found after the attempt proves that the importer opened this very card.
  GetMessageContext().cardName.clear();
  try {
    if (importer && (*importer)(model, card)) return true;
  } catch (const VmkException&) {
    return false;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    // Nothing has been said about this card yet, so it is reported like a refused one.
  }
  // An importer that opened the card knows its id as text, which for a PARAM is a name.
  if (GetMessageContext().cardName.empty()) {
    ReportUntranslated(*card);
  } else {
    Warn(Message::CardNotTranslated);
  }
  return false;
}

void QxVmkNastranFemSubPart::AddExportKind(int kind) {
  if (std::ranges::find(exportKinds, kind) == exportKinds.end()) exportKinds.push_back(kind);
}

void QxVmkNastranFemSubPart::ExportAll(QxVmkDataObjectSet* model) {
  if (cardOfKind) {
    // Kinds with the same card name keep the order in which they were added: 3, 2, 1 with the
    // names B, A, A become 2, 1, 3.
    std::vector<std::pair<std::string_view, int>> named;
    for (const int kind : exportKinds) named.emplace_back(cardOfKind(*model, kind), kind);
    std::ranges::stable_sort(named, {}, &std::pair<std::string_view, int>::first);
    exportKinds.clear();
    for (const auto& [name, kind] : named) exportKinds.push_back(kind);
  }
  for (const int kind : exportKinds) {
    const MessageSubject subject(kindName_, kind);
    try {
      if (ExportKind(model, kind)) continue;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      // It costs the rest of this kind only.
    }
    ReportError("some or all of its cards are missing from the deck");
  }
}

// A kind without an exporter counts as done, so ExportAll adds no error to the warning given here.
bool QxVmkNastranFemSubPart::ExportKind(QxVmkDataObjectSet* model, int kind) {
  const auto exporter = exporters.find(kind);
  if (exporter != exporters.end()) return exporter->second(model);
  if (!kindName_.empty()) Warn("there is no card for it; not written");
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
