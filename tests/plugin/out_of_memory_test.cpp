// The sanitizers bring an operator new of their own.
#ifndef QX_SANITIZE

#include <cstdlib>
#include <new>

#include "tests/support/deck_test.h"

namespace {

// The allocations in this range fail.
long allocations = 0;
// Half-open and counted in calls of operator new; with both ends 0 it is empty.
long firstFailure = 0;
long endOfFailures = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  void* memory =
      allocations >= firstFailure && allocations < endOfFailures ? nullptr : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using OutOfMemory = DeckTest;

TEST_F(OutOfMemory, AnywhereInACallFailsItAndLeavesTheOldFile) {
  const std::string deck = SOURCE_DIR "/tests/decks/solids.bdf";
  const std::string out = folder / "out.bdf";
  Translate(ContentOf(deck));
  // A single failure gives memory back at once; 2^40 of them leave none for what follows the
  // first.
  for (const long failures : {1L, 1L << 40}) {
    for (long first = 1;; first += 3) {
      MakeFile("out.bdf", "old");
      model = NewModel();
      // Counted from here, so the set-up above cannot fail: after 500 calls and with first at 4,
      // call 504 fails.
      firstFailure = allocations + first;
      endOfFailures = firstFailure + failures;
      const bool translated = plugin.Read(deck, model) && plugin.Write(model, out);
      // Memory is back before the checks below allocate.
      endOfFailures = 0;
      const bool ranOut = allocations >= firstFailure;

      const QxVmkHeldMessages said = QxVmkTakeMessages();
      ASSERT_EQ(ContentOf(out), translated ? written : "old") << first;
      // in.bdf and out.bdf; a draft left behind would be a third.
      ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << first;
      if (!translated && failures == 1) {
        ASSERT_THAT(said,
                    Contains(testing::Field(&QxVmkHeldMessage::message,
                                            testing::Field(&QxVmkMessage::text, "out of memory"))))
            << first;
      }
      // The translation ended before its failing allocation, so nothing failed and later starts
      // would change nothing.
      if (!ranOut) {
        EXPECT_TRUE(translated);
        break;
      }
    }
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL

#endif
