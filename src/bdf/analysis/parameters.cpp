#include "src/bdf/analysis/parameters.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/bdf/analysis/nonlinear_control.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/params/param_lines.h"
#include "src/bdf/params/param_registry.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/real_text.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

namespace {

// In the order in which they are written.
constexpr const char* kNames[] = {"SIGMA", "TABS", "COUPMASS", "WTMASS", "LGDISP",
                                  "W3",    "W4",   "G",        "ALPHA1", "ALPHA2"};

// Every deck with subcases is written with these, whatever it was read with: a word or a number.
struct FixedParam {
  std::string_view name;
  std::string_view word;
  std::optional<int> number;

  std::string Value() const { return number ? std::to_string(*number) : std::string(word); }
};
constexpr FixedParam kFixedParams[] = {{"AUTOSPC", "YES", {}},
                                       {"PRGPST", "YES", {}},
                                       {"OGEOM", "NO", {}},
                                       {"POST", {}, -1},
                                       {"GRDPNT", {}, 0}};

// A deck's own value of such a PARAM is replaced, so it is named when it differs. Without a
// subcase no PARAM is written.
bool ReadFixedParam(const QxVmkDataObjectSet& model, const CardFields& fields) {
  enum { N = 1, V1 };
  const std::string_view name = fields.Text(N);
  const auto fixed = std::ranges::find(kFixedParams, name, &FixedParam::name);
  if (fixed == std::end(kFixedParams) || ObjectsIn(model, category::kSubcase).empty()) {
    return false;
  }
  const bool same =
      fixed->number ? fields.Int(V1) == *fixed->number : fields.Text(V1) == fixed->word;
  if (!same) {
    Warn("not kept; the written deck has PARAM " + std::string(name) + " " + fixed->Value());
  }
  return true;
}

// Of the cards of one name the last holds, as it does in a solver: a PARAM above the subcases
// comes after those of the bulk data. The others are named with the value that holds.
bool IsOverridden(const CardFields& fields) {
  enum { N = 1, V1 };
  const std::map<std::string, double>& given = SubPartContext().deckParams;
  const auto kept = given.find(std::string(fields.Text(N)));
  if (kept == given.end() || fields.Real(V1) == kept->second) return false;
  const std::string keptText = RealText(kept->second, 7);
  Warn("given as " + RealText(fields.Real(V1), 7) + " and as " + keptText + "; " + keptText +
       " is kept");
  return true;
}

}  // namespace

bool ReadCardPARAM(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { N = 1, V1, V2 };
  const auto fields = OpenCard(card, V2);
  if (!fields) return false;
  fields->WarnOfFieldsBehind(V2 + 1);
  if (ReadFixedParam(*model, *fields)) return true;
  const auto handler = QxNastranParamBase::Create(std::string(fields->Text(N)));
  if (!handler) return false;
  if (IsOverridden(*fields)) return true;
  if (!handler->Import(*model, fields->Text(V1))) return false;
  if (fields->AnyGiven(V2)) Warn("its second value is left out");
  return true;
}

void ImportParamDefaults(QxVmkDataObjectSet& model) {
  for (const char* name : kNames) {
    const MessageSubject subject("PARAM", name);
    const auto handler = QxNastranParamBase::Create(name);
    if (handler && !SubPartContext().deckParams.contains(name)) handler->ImportDefault(model);
  }
}

void WriteParamCards(const QxVmkDataObjectSet& model) {
  QxBdfWriter::WriteSectionComment("PARAMETER");
  for (const auto& [name, word, number] : kFixedParams) {
    number ? WriteParamLineInt(name, *number) : WriteParamLineText(name, word);
  }
  for (const char* name : kNames) {
    if (const auto handler = QxNastranParamBase::Create(name)) handler->Export(model);
  }
  WriteCardNLPARM(model);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
