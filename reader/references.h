// The references of cards to one another, as the table in card_references.cpp gives them, and the
// one check of them that a deck gets.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reader/card.h"

namespace deck {

struct BulkData;

// Rows of the tables in card_references.cpp, which explains the notation.
struct KindRow {
  std::string_view name;
  std::string_view label;
  std::string_view cards;
};

struct SpaceRow {
  std::string_view name;
  std::string_view mode;
  std::string_view cards;
  std::string_view family = {};
};

struct ReferenceRow {
  std::string_view names;
  std::string_view references;
};

struct SelectorRow {
  std::string_view keyword;
  std::string_view kinds;
  bool keepsEntry = false;
  std::string_view sol;       // a SOL that takes other kinds
  std::string_view solKinds;  // those kinds
  std::string_view standIn;   // the card that takes the place of one that is missing
  std::string_view standInSols;
  std::string_view keepsInSols;  // where a subcase without it would be no analysis at all
};

// No rule looks beyond a card's third line.
constexpr size_t kRuleFields = 25;

// Cards that the translator leaves out however they are named, as it leaves out cards it does not
// translate: those whose field `field` is none of the words `kept`, or all of them where `kept` is
// empty, and those that `refuses` finds wanting, given the completed card's fields up to
// `kRuleFields`. It says so of each; the check leaves out the cards that name one, and so on.
struct UntranslatedRow {
  std::string_view names;
  size_t field = 0;
  std::string_view kept;
  bool (*refuses)(std::span<const std::string_view> fields) = nullptr;
};

// Whether a CORD2R, CORD2C or CORD2S whose points are given in a system of that card name gives no
// axes, as the translator finds once its points are in the basic system.
bool GivesNoAxesIn(std::span<const std::string_view> fields, std::string_view system);

std::span<const UntranslatedRow> UntranslatedRows();
std::span<const KindRow> KindRows();
std::span<const SpaceRow> SpaceRows();
std::span<const ReferenceRow> ReferenceRows();
std::span<const SelectorRow> SelectorRows();

// The references of the cards of one name; null for a name that has none.
class CardReferences;
const CardReferences* FindReferences(std::string_view name);

// Refuses, with its place, a field that names another card by a blank, 0 or a value below zero that
// means nothing there.
void CheckReferenceFields(const CardReferences& references, Card& card);

// One case-control entry that selects a set.
struct Selection {
  std::string subcase;
  std::string keyword;
  int id = 0;
  std::string place;
};

// What the check found, worded for the user, with its place.
struct Finding {
  bool isError = true;
  std::string text;
  // For a selection whose entry is kept: the keyword and id, for the translator to say what runs
  // in the place of the card. Empty otherwise.
  std::string keyword;
  int id = 0;
};

// In blocks, which a reader that takes them from the front lets go of one by one: a deck may give
// a finding of its own for each of a million cards.
using Findings = std::deque<Finding>;

struct CheckedDeck {
  Findings findings;
  std::vector<size_t> leftOutSelections;  // indexes of the selections to leave out
};

// Reports each reference of the bulk data and of the selections that names nothing, names a card
// of another kind or its own card, and each id that two cards share where they may not. What is
// left out, cards or their members, is taken out of the bulk data. Bulk data without case control
// may be a mesh of its own, without its properties and materials: a card that names one of those
// and finds nothing is named, but kept.
CheckedDeck CheckReferences(BulkData& bulk, std::string_view sol,
                            const std::vector<Selection>& selections, bool isWhole = true);

}  // namespace deck
