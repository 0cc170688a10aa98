/*
 * Checks how messages pile up during a call, reach the host and are folded there. `Warn` and
 * `ReportError` file them, `ClearTranslatorGlobals` ends the call and hands over the rest, and
 * `QxVmkTakeMessages` fetches what the host holds. A test must therefore clear before it takes.
 */
#include "src/bdf/share/text/messages.h"

#include "host/io/message_inbox.h"
#include "src/bdf/share/framework/translator_globals.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// More than a call keeps before it hands its messages to the host.
constexpr int kManyCards = 10'000;

class MessageLog : public testing::Test {
 protected:
  // Both stores outlive a test. Clearing comes first because it passes messages to the host, which
  // the take then empties.
  ~MessageLog() override {
    ClearTranslatorGlobals();
    QxVmkTakeMessages();
  }
};

TEST_F(MessageLog, AMessageForEachOfManyCardsReachesTheHostFoldedAndLeavesNoLongLog) {
  for (int id = 1; id <= kManyCards; ++id) {
    const MessageSubject subject("PARAM", id);
    Warn(Message::CardNotTranslated);
  }
  EXPECT_LT(VmkTranslatorGlobal::GetMessageList().size(), kManyCards / 2);
  EXPECT_FALSE(FiledErrorBesides(Message::NoSubcase));
  ClearTranslatorGlobals();
  const QxVmkHeldMessages held = QxVmkTakeMessages();
  ASSERT_EQ(held.size(), 1);
  EXPECT_EQ(held[0].count, kManyCards);
  EXPECT_EQ(held[0].message.cardId, "1");
  // The first id sits in the message itself and seven more are listed; `moreIds` stands for the
  // other 9,992.
  EXPECT_THAT(held[0].moreCardIds, ElementsAre("2", "3", "4", "5", "6", "7", "8"));
  EXPECT_TRUE(held[0].moreIds);
}

TEST_F(MessageLog, AnErrorHandedOverEarlyStillCountsForTheCall) {
  ReportError(Message::NoSubcase);
  EXPECT_FALSE(FiledErrorBesides(Message::NoSubcase));
  ReportError("GRID 1: its CP names nothing");
  // The flood forces an early handover, so the GRID error has to be remembered apart from the
  // list.
  for (int i = 0; i < kManyCards; ++i) Warn(Message::CardNotTranslated);
  EXPECT_TRUE(FiledErrorBesides(Message::NoSubcase));
  ClearTranslatorGlobals();
  EXPECT_FALSE(FiledErrorBesides(Message::NoSubcase));
}

TEST_F(MessageLog, WhatIsMutedNeverReachesTheHost) {
  Warn("before");
  {
    const MutedMessages muted;
    for (int i = 0; i < kManyCards; ++i) ReportError("GRID " + std::to_string(i) + ": muted");
  }
  // Muted errors must not count for the call either, not just stay out of the host's messages.
  EXPECT_FALSE(FiledErrorBesides(Message::NoSubcase));
  ClearTranslatorGlobals();
  const QxVmkHeldMessages held = QxVmkTakeMessages();
  ASSERT_EQ(held.size(), 1);
  EXPECT_EQ(held[0].message.text, "before");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
