/*
 * Hands each read or write of the host to a translator made for that call alone, and gives back
 * the translator's own result.
 */
#include "src/plugin/factories.h"

#include "src/bdf/translator.h"

namespace KELVOR::ORBEX::VMK {

bool QxVmkImportFileReaderBdfImpl::Read(const std::string& path, QxVmkDataObjectSet* model) {
  return STRUCTURAL::QxVmkTranslatorBdf().Import(path, model);
}

bool QxVmkExportFileWriterStructuralBdfImpl::Write(QxVmkDataObjectSet* model,
                                                   const std::string& path) {
  return STRUCTURAL::QxVmkTranslatorBdf().Export(model, path);
}

}  // namespace KELVOR::ORBEX::VMK
