// The text of a deck: fields, continuation lines and free-standing lines, on one output stream.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace QxBdfWriter {

enum class FieldFormat { Small = 0, Large = 1 };

std::fstream& GetStream();
void SetFieldFormat(FieldFormat format);

// The fields of a card are held back until EndCard, which leaves the card out, with an error, when
// a value is too wide for its field or is not finite.
void WriteInt(int value);
void WriteReal(double value);
void WriteString(std::string_view text);
inline void WriteText(const char* text) { WriteString(text); }
void EndCard();
void AbandonCard();

// The cards and PARAM lines written in this process so far, each card once, whatever its lines.
std::size_t CardsWritten();

// At most eight characters, with a point and without the exponent's letter.
std::string FormatReal(double value, int precision);

// What is left of the value once WriteReal has put it in a field.
double RoundToField(double value);

void WriteBanner();
void WriteSectionComment(std::string_view title);
void WriteTextLine(std::string_view text);
void WriteCaseAssignment(std::string_view keyword, int value);
void WriteCaseRequestLine(std::string_view name, const std::vector<std::string>& describers,
                          int setId);

void WriteParamInt(std::string_view name, int value);
void WriteParamReal(std::string_view name, double value);
void WriteParamRealPair(std::string_view name, double first, double second);
void WriteParamText(std::string_view name, std::string_view text);

}  // namespace QxBdfWriter

inline void WriteStringField(std::string_view text) { QxBdfWriter::WriteString(text); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
