// The vectors of bars, beams, bushes and gaps. A card gives them along the displacement system (CD)
// of a grid, and the model keeps them in the basic system.
#pragma once

#include <cstddef>
#include <string_view>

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

// The basic axis that lies least along the element from grid A to grid B, z where that is as good
// as any.
Vec3 AxisAcross(const QxVmkDataObjectSet& model, int gridA, int gridB);

// The vector in the basic system that the card of a beam or gap is written with. One that orients
// nothing, zero or along the element as a model built in the host may give, would be refused by a
// solver; it becomes the axis across, and the element is named.
Vec3 OrientationToWrite(const QxVmkDataObjectSet& model, std::string_view card, int id, int gridA,
                        int gridB, const Vec3& vector);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
