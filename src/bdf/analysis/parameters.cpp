#include "src/bdf/analysis/parameters.h"

#include "src/bdf/analysis/nonlinear_control.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/params/param_lines.h"
#include "src/bdf/params/param_registry.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

namespace {

// In the order in which they are written.
constexpr const char* kNames[] = {"SIGMA", "TABS", "COUPMASS", "WTMASS", "LGDISP",
                                  "W3",    "W4",   "G",        "ALPHA1", "ALPHA2"};

}  // namespace

bool ReadCardPARAM(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { N = 1, V1, V2 };
  const auto fields = OpenCard(card, V2);
  if (!fields) return false;
  const auto handler = QxNastranParamBase::Create(std::string(fields->Text(N)));
  if (!handler || !handler->Import(*model, fields->Text(V1))) return false;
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
  WriteParamLineText("AUTOSPC", "YES");
  WriteParamLineText("PRGPST", "YES");
  WriteParamLineText("OGEOM", "NO");
  WriteParamLineInt("POST", -1);
  WriteParamLineInt("GRDPNT", 0);
  for (const char* name : kNames) {
    if (const auto handler = QxNastranParamBase::Create(name)) handler->Export(model);
  }
  WriteCardNLPARM(model);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
