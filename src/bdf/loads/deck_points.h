// The grids, scalar points and systems that load and constraint cards name. What the written deck
// will not hold must not get into the model.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// False, with a warning, for a scalar point and for an id that names nothing.
bool RequireGrid(const QxVmkDataObjectSet& model, int id);

// The grids and scalar points of the deck, ascending.
const std::vector<int>& DeckPoints();

// A THRU range gives only the grids and scalar points of the deck.
std::vector<int> ExpandPointList(std::span<const std::string_view> fields);

// The grid's CD, or the basic system when the model lacks that one.
int DisplacementSystemOf(const QxVmkDataObjectSet& model, int grid);

// Gives the id back; throws when the model lacks the system.
int RequireSystem(const QxVmkDataObjectSet& model, int id);

void ResetDeckPoints();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
