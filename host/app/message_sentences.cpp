/*
 * Turns a message code of the translator into words by a search, from the top down, of one
 * constant table. MakeMessageReport calls SentenceOf for a message that came as a code, with its
 * number, whether it is an error, and its card name. A row fixes the code and may narrow the match
 * to one level or one card name, so a narrow row must stand above the general row of its code. The
 * outcome is a sentence to print, an empty text that makes the report drop the message, or a fixed
 * text for a code that the table lacks.
 */
#include "host/app/message_sentences.h"

namespace bdfhost {
namespace {

// Some codes are filed for every card of a name, whatever it holds, or only follow another message.
// Where such a card does lose a value, the translator says which in a message of its own.
constexpr std::string_view kNoProblem;

// Which messages a row is for. Any occurs only in rows, as SentenceOf turns its flag into Error or
// Warning before it compares. Code 113 shows the use: an error takes the first of its rows, "this
// solution is missing or not supported", while a warning passes that row by and gets "unknown
// analysis type; the solution number decides".
enum class Level { Any, Error, Warning };

// One row: three conditions and the text to give when they all hold. Rows are filled by position,
// so the order of the members matters, and a row that needs a card name must spell out Level::Any
// before it. The views point at string literals, which last as long as the program, so a caller
// may keep a text that it was given.
struct Sentence {
  // Not unique: 23, 41, 45, 113 and 126 have several rows, and their order decides.
  int code;
  // When empty, the report skips the message before it counts it, so even an error with such a row
  // leaves the exit status alone.
  std::string_view text;
  Level level = Level::Any;
  // Empty fits every card. Otherwise the whole name is compared, so CELAS1 and CELAS2 need a row
  // each under code 126, and any other name falls through to the third row, which reports nothing.
  std::string_view cardName = {};
};

// The first row that fits holds.
constexpr Sentence kSentences[] = {
    {16, "the import stopped"},
    {17, "the solution number could not be read"},
    {18, "the deck was not read"},
    {19, "the deck has no case control"},
    {20, "a case-control entry could not be read"},
    {23, "not kept; the written deck has standard output requests", Level::Any, "output request"},
    {23, "entry not translated"},
    {24, "no translator for this group of cards"},
    {26, "card not translated"},
    {27, "a point does not have three coordinates"},
    {28, "its points or vectors coincide or lie on one line, so they give no axes; card left out"},
    {29, "it names a coordinate system that is missing or defined in a circle; card left out"},
    {30, "it names a region that the model does not hold"},
    {31, "this kind of analysis step is not supported"},
    {32, "a step belongs to a subcase that does not exist"},
    {33, "the material cannot hold this kind of value"},
    {34, "it names a material or table that is missing or was not translated"},
    {35, "this section shape is not supported; card left out"},
    {36, "this section shape is not supported; card left out"},
    {37, "a component field has more than six digits; card left out"},
    {38, "it names a grid that no element uses; card left out"},
    {39, "it names an element that is not in the model; card left out"},
    {40, "the deck was not read"},
    {41, "selected by a subcase that is neither static nor steady heat", Level::Any, "NLPARM"},
    {41, kNoProblem},
    {42, kNoProblem},
    {43, kNoProblem},
    {44, kNoProblem},
    {45, kNoProblem, Level::Any, "TSTEP"},  // filed for a modal transient too, which does use it
    {45, "selected by a subcase of a kind that does not use it"},
    {46, "selected by a subcase that has no time steps"},
    {48, kNoProblem},
    {49, "the first frequency must be above zero; card left out"},
    {50, "the number of frequencies must be above zero; card left out"},
    {52, kNoProblem},
    {53, "card not translated"},
    {54, kNoProblem},
    {55, kNoProblem},
    {56, "a shear material (MID3) without a bending material (MID2); card left out"},
    {57, "the first ply has no material; card left out"},
    {58, "the first ply has no thickness; card left out"},
    {59, "only the material is kept"},
    {60, kNoProblem},
    {61, "the three translational masses differ; card left out"},
    {62, "pins of translations (1, 2, 3) are left out"},
    {63, "the warping points SA and SB are left out"},
    {64, "CID is left out; the gap needs grids that lie apart and an orientation vector"},
    {65, kNoProblem},
    {66, "a bush to ground or between coincident grids needs a CID; card left out"},
    {67, "a grounded bush is not supported; card left out"},
    {68, "a bush without orientation can only be stiff along and about its axis; card left out"},
    {69, "a bush without orientation can only damp along and about its axis; card left out"},
    {70, "the UM freedoms are left out; those of the reference grid become dependent"},
    {71, "the thermal expansion ALPHA is left out"},
    {72, "MCID is left out"},
    {73, "type ALIGN needs both GA and GB; card left out"},
    {74, "unknown weld type; card left out"},
    {75, "the type is neither ELEM nor PROP; card left out"},
    {76, "the material system MCID is left out; the material angle is 0"},
    {77, "offsets in a system other than the basic one cannot be written"},
    {78, "it names a region that the model does not hold"},
    {79, "unknown offset type OFFT; card left out"},
    {80, "this section shape is not supported; card left out"},
    {82, "unknown failure theory or laminate option, taken as blank"},
    {83, kNoProblem},
    {84, "load not translated"},
    {85, "load not translated"},
    {86, "no surface element and radiation material belong together; card left out"},
    {87, kNoProblem},
    {88, kNoProblem},
    {89, kNoProblem},
    {90, "no subcase selects this constraint set; left out"},
    {91, "no subcase selects this constraint set; left out"},
    {92, "its dynamic load has an unknown TYPE; card left out"},
    {95, "no SPC, TEMPBC or SPCD gives its ambient point a temperature; card left out"},
    {96, "no SPC, TEMPBC or SPCD gives its ambient grid a temperature; card left out"},
    {97, "no dynamic load excites this set"},
    {98, "it names a table that is not in the model; card left out"},
    {99, "it names a surface element that is not in the model"},
    {100, "its material has no convection coefficient; 0 is used"},
    {101, "its material has no thermal values; the convection coefficient is 0"},
    {102, "its material is not in the deck; the convection coefficient is 0"},
    {103, "this load set reaches no subcase; left out"},
    {104, "it prescribes values in a subcase that has no constraint set to hold them"},
    {105, "it belongs to no analysis step; not written"},
    {106, "an ambient temperature needs a constraint set in its subcase; not written"},
    {107, "it names a grid or scalar point that is not in the deck"},
    {108, "it names a side of an element that has none"},
    {109, kNoProblem},
    {110, "a modal response without METHOD; it gets one mode"},
    {111, "a transient subcase without TSTEP"},
    {112, "a transient subcase without DLOAD"},
    {113, "this solution is missing or not supported", Level::Error},
    {113, "unknown analysis type; the solution number decides"},
    {114, "this solution is not supported"},
    {115, "the material cannot hold this kind of value"},
    {116, "it names a material that is not in the deck"},
    {118, "its temperatures belong to no analysis step; not written"},
    {119, "a nonlinear elastic material needs a table; card left out"},
    {125, "it joins neither two translations nor two rotations; both components become 1"},
    {126, "its grids have different displacement systems; it keeps that of G1 for both ends",
     Level::Any, "CELAS1"},
    {126, "its grids have different displacement systems; it keeps that of G1 for both ends",
     Level::Any, "CELAS2"},
    {126, kNoProblem},
    {127, "the Python37 folder beside the plug-in is missing or incomplete"},
    {128, "the deck-reading module beside the plug-in is missing"},
    {129, "no such file"},
    {130, kNoProblem},
    {131, "the path of the Python37 folder cannot be used"},
    {132, kNoProblem},
    {133, kNoProblem},
    {134, "Python's module path could not be set"},
    {135, "the deck-reading module could not be loaded"},
    {136,
     "a deck was read from this file, which the written deck would replace; nothing was written"},
    {250,
     "an INCLUDE of the deck would read this file in place of the one that it read; nothing was "
     "written"},
};

}  // namespace

// For example, code 45 for a TSTEP card stops at the first row of 45 and gives an empty text; for
// any other card name that row fails, and the next one gives "selected by a subcase of a kind that
// does not use it". The caller gets its number from atoi, which makes 0 of a text without digits;
// no row has 0, so that ends in the fallback.
std::string_view SentenceOf(int code, bool isError, std::string_view cardName) {
  const Level level = isError ? Level::Error : Level::Warning;
  for (const Sentence& row : kSentences) {
    if (row.code == code && (row.level == Level::Any || row.level == level) &&
        (row.cardName.empty() || row.cardName == cardName)) {
      // Returned even when empty. To search on would reach the general row of the same code, and a
      // TSTEP under code 45 would be reported after all.
      return row.text;
    }
  }
  // This must not be empty, or the report would drop a code that it does not know, and an error
  // would go uncounted. The last row of each code in the table has no further condition, so only a
  // code without a row gets here. The report puts the number in front, as in "error 47: unknown
  // problem".
  return "unknown problem";
}

}  // namespace bdfhost
