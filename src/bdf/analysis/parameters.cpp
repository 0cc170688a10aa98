#include "src/bdf/analysis/parameters.h"

#include "src/bdf/analysis/nonlinear_control.h"
#include "src/bdf/params/param_lines.h"
#include "src/bdf/params/param_registry.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

bool ReadCardPARAM(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { N = 1, V1, V2 };
  const auto fields = OpenCard(card, V2);
  if (!fields) return false;
  const auto handler = QxNastranParamBase::Create(std::string(fields->Text(N)));
  if (!handler || !handler->Import(*model, fields->Text(V1))) return false;
  if (fields->AnyGiven(V2)) Warn("its second value is left out");
  return true;
}

void WriteParamCards(const QxVmkDataObjectSet& model) {
  QxBdfWriter::WriteSectionComment("PARAMETER");
  WriteParamLineText("AUTOSPC", "YES");
  WriteParamLineText("PRGPST", "YES");
  WriteParamLineText("OGEOM", "NO");
  WriteParamLineInt("POST", -1);
  WriteParamLineInt("GRDPNT", 0);
  for (const char* name :
       {"SIGMA", "TABS", "COUPMASS", "WTMASS", "LGDISP", "W3", "W4", "G", "ALPHA1", "ALPHA2"}) {
    if (const auto handler = QxNastranParamBase::Create(name)) handler->Export(model);
  }
  WriteCardNLPARM(model);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
