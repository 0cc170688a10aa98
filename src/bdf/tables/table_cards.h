// What all table cards share: pairs from the second line up to ENDT, and choosing what to write.
#pragma once

#include <span>
#include <vector>

#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/functions.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter FunctionBannerCount("FUNCTION");

inline constexpr std::size_t kFirstPair = 9;
inline constexpr std::size_t kTableFieldCount = kFirstPair + 1;

// The index of the first field of each pair.
std::vector<std::size_t> PairFields(const CardFields& fields);
std::vector<TablePoint> ReadPoints(const CardFields& fields, double xShift = 0.0);

// In ascending id, the ones that are written. `warns` of the others.
std::vector<const QxVmkDataFunction*> GetFunctionsByXType(const QxVmkDataObjectSet& model,
                                                          FunctionXType kind, bool warns = true);

// Ends the card with the last variable and the value of each point.
void WritePoints(CardWriter& card, std::span<const TablePoint> points);

// A table whose first line holds only its id.
void WritePlainTable(std::string_view name, int id, std::span<const TablePoint> points);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
