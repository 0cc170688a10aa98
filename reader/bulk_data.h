// The bulk data of a deck, checked, completed and packed until the importers ask for it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reader/deck_text.h"

namespace deck {

// Every field in the store is followed by this, which no field can hold.
constexpr char kFieldEnd = ' ';

struct PackedCard {
  size_t offset;   // of raw field 1 in the store
  int fieldCount;  // without the name
  int id;
  const Line* line;  // the first, while the deck's text lives
  // Of its fields with their ends, so that no reader of the card need look for where it ends.
  uint32_t size;
};

struct CardList {
  std::string_view group;
  std::vector<PackedCard> cards;  // in deck order
};

struct BulkData {
  std::string store;
  std::map<std::string, CardList, std::less<>> lists;  // by card name
  // Warnings of what was read otherwise than as it stands, in deck order: one for each card name
  // and kind of reading, with a count, as a deck may give one for each of a million cards.
  std::vector<std::string> warnings;
};

BulkData ReadBulkData(DeckText& deck);

class Card;

// Adds a completed card to the list of its name.
void PackCard(const Card& card, CardList& list, std::string& store);

}  // namespace deck
