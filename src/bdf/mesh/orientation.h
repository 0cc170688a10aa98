// The vectors of bars, beams, bushes and gaps. A card gives them along the displacement system (CD)
// of a grid, and the model keeps them in the basic system.
#pragma once

#include <cstddef>

#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/entries/grid_systems.h"
#include "src/bdf/share/geometry/geometry.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// By the CD that the deck gave the grid. Throws when the model lacks that system.
Vec3 GridVectorToBasic(const QxVmkDataObjectSet& model, int grid, const Vec3& components);

// By the CD that is written for the grid.
Vec3 GridVectorFromBasic(const QxVmkDataObjectSet& model, const GridSystems& systems, int grid,
                         const Vec3& vector);

// The three fields hold X1 to X3, or the grid G0 that the vector runs to from GA. Throws for a G0
// when either grid is missing.
Vec3 ReadOrientation(const QxVmkDataObjectSet& model, const CardFields& fields,
                     std::size_t firstField, int gridA, bool givenInBasic = false);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
