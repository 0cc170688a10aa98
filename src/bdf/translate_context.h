// The frame of one call, which import and export set up alike.
#pragma once

#include <map>
#include <string>

#include "src/bdf/share/framework/base_translator.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

struct QxBdfStates;

struct QxBdfTranslateContext {
  QxBdfTranslateContext(QxVmkDataObjectSet* model, QxVmkBaseTranslator* baseTranslator);

  QxVmkDataObjectSet* objectSet;
  QxVmkBaseTranslator* translator;
  const QxBdfStates* states = nullptr;          // while the deck is being translated
  std::map<std::string, Category> keyCategory;  // by the key under which the reader groups cards
  std::map<std::string, int> cardPriority;
  bool bulkOnly = false;
};

// Runs the work within such a frame, with the model's elements in card order.
bool RunCall(QxVmkDataObjectSet* model, const std::function<bool(QxBdfTranslateContext&)>& work);

// Within a sub-part, cards of lower priority are translated first.
int GetCardPriority(const QxBdfTranslateContext& context, const std::string& cardName);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
