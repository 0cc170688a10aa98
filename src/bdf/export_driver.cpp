// From the model to a deck: the frame of the file, and the sub-parts in their order within it.

#include <cerrno>
#include <cstring>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/node_order.h"
#include "src/bdf/scope_guard.h"
#include "src/bdf/share/lookup.h"
#include "src/bdf/share/messages.h"
#include "src/bdf/translate_context.h"
#include "src/bdf/translator.h"
#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

void CheckStream(const std::string& path, const std::string& failure) {
  if (QxBdfWriter::GetStream()) return;
  const std::string reason = std::strerror(errno);
  const MessageSubject subject(path);
  ReportError(failure + ": " + reason);
  QxBdfWriter::MarkDeckIncomplete();
}

void OpenOutputFile(const std::string& path) {
  QxBdfWriter::GetStream().open(path, std::ios::out);
  CheckStream(path, "cannot be opened for writing");
}

void CloseOutputFile(const std::string& path) {
  if (!QxBdfWriter::GetStream().is_open()) return;
  QxBdfWriter::GetStream().close();
  CheckStream(path, "cannot be written");
}

// The analysis-step sub-part runs three times, and knows by the count what each run is for: the
// case control, the parameters, and its bulk cards.
void ExportAnalysisStepPart(const QxBdfTranslateContext& context) {
  context.translator->SubPartOf(Category::AnalysisStep).ExportAll(context.objectSet);
}

void WriteBeginBulk() { QxBdfWriter::WriteTextLine("BEGIN BULK"); }

void WriteEndData() { QxBdfWriter::WriteTextLine("ENDDATA"); }

void WriteBulkSection(const QxBdfTranslateContext& context) {
  // Bulk data alone has no frame, so that it can be included in another deck.
  std::optional<QxScopeGuard> frame;
  if (!ObjectsIn(*context.objectSet, category::kSubcase).empty()) {
    frame.emplace(WriteBeginBulk, WriteEndData);
  }
  ExportAnalysisStepPart(context);
  for (const auto& [category, slot] : context.translator->GetCategorySlots()) {
    context.translator->SubPartOf(category).ExportAll(context.objectSet);
  }
}

void WriteBdf(const QxBdfTranslateContext& context, const std::string& path) {
  const QxScopeGuard file([&path] { OpenOutputFile(path); }, [&path] { CloseOutputFile(path); });
  if (!QxBdfWriter::GetStream()) return;
  QxBdfWriter::SetFieldFormat(QxBdfWriter::FieldFormat::Small);
  SubPartContext().SeedIdCounters(*context.objectSet);
  QxBdfWriter::WriteBanner();
  ExportAnalysisStepPart(context);
  WriteBulkSection(context);
}

}  // namespace

bool QxVmkTranslatorBdf::Export(QxVmkDataObjectSet* model, const std::string& path) {
  QxVmkBaseTranslator translator(model);
  const QxBdfTranslateContext context(model, &translator);
  if (!model || !ConvertNodeOrderToNastran(*model)) return false;
  const QxScopeGuard restoreOrder([model] { ConvertNodeOrderToHost(*model); });
  if (!translator.CollectExportKinds()) return false;
  QxBdfWriter::MarkDeckComplete();
  WriteBdf(context, path);
  return QxBdfWriter::IsDeckComplete();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
