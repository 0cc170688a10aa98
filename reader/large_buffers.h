// Room for the few buffers that grow with the deck.
#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace deck {

// Makes room for `count` more elements. Touching a large buffer for the first time, one small page
// after the other, costs more than scanning the deck does, so this asks for huge pages.
template <typename Container>
void MakeRoom(Container& container, size_t count) {
  if (container.capacity() - container.size() >= count) return;
  container.reserve(std::max(container.size() + count, 2 * container.size()));

  constexpr size_t kHugePage = size_t{2} << 20;
  auto* const start = reinterpret_cast<char*>(container.data());
  const size_t bytes = container.capacity() * sizeof(*container.data());
  const size_t skipped = -reinterpret_cast<uintptr_t>(start) % kHugePage;
  if (bytes >= skipped + kHugePage) {
    madvise(start + skipped, (bytes - skipped) / kHugePage * kHugePage, MADV_HUGEPAGE);
  }
}

}  // namespace deck
