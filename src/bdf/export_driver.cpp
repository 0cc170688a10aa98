// From the model to a deck: the frame of the file, and the sub-parts in their order within it.

#include <algorithm>
#include <cstddef>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/missing_references.h"
#include "src/bdf/share/framework/translator_globals.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/translate_context.h"
#include "src/bdf/translator.h"
#include "src/bdf/writer/bdf_writer.h"
#include "src/bdf/writer/output_file.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Every error of an export is one for cards that the deck lacks, but that for having no subcases.
bool IsDeckComplete() { return !FiledErrorBesides(Message::NoSubcase); }

// The analysis-step sub-part runs three times, and knows by the count what each run is for: the
// case control, the parameters, and its bulk cards.
void ExportAnalysisStepPart(const QxBdfTranslateContext& context) {
  context.translator->SubPartOf(Category::AnalysisStep).ExportAll(context.objectSet);
}

void WriteBeginBulk() { QxBdfWriter::WriteTextLine("BEGIN BULK"); }

void WriteEndData() { QxBdfWriter::WriteTextLine("ENDDATA"); }

void WriteBulkSection(const QxBdfTranslateContext& context) {
  // Bulk data alone has no frame, so that it can be included in another deck.
  const bool hasFrame = !ObjectsIn(*context.objectSet, category::kSubcase).empty();
  if (hasFrame) WriteBeginBulk();
  const std::size_t cardsBefore = QxBdfWriter::CardsWritten();
  ExportAnalysisStepPart(context);
  for (const auto& [category, slot] : context.translator->GetCategorySlots()) {
    context.translator->SubPartOf(category).ExportAll(context.objectSet);
  }
  // What went down a pipe cannot be taken back, but it must not look whole.
  if (!IsDeckComplete()) return;
  if (hasFrame) {
    WarnOfMissingReferences(*context.objectSet);
    WriteEndData();
  } else if (QxBdfWriter::CardsWritten() == cardsBefore) {
    // A file of comments alone is no deck, but an empty bulk section is the empty model it holds,
    // and reads back as one.
    WriteBeginBulk();
    WriteEndData();
  }
}

bool WriteBdf(const QxBdfTranslateContext& context, const std::string& path) {
  OutputFile file(path);
  if (!file.Open()) return false;
  QxBdfWriter::SetFieldFormat(QxBdfWriter::FieldFormat::Small);
  SubPartContext().SeedIdCounters(*context.objectSet);
  QxBdfWriter::WriteBanner();
  ExportAnalysisStepPart(context);
  // A deck whose case control cannot be written is worthless, so no bulk card is written for it.
  if (!IsDeckComplete()) return false;
  WriteBulkSection(context);
  if (!file.Close() || !IsDeckComplete()) return false;
  // This too can fail, and must do so while the old file is still there.
  HandMessagesToHost();
  return file.Commit();
}

}  // namespace

bool QxVmkTranslatorBdf::Export(QxVmkDataObjectSet* model, const std::string& path) {
  return RunCall(model, [&path](const QxBdfTranslateContext& context) {
    return context.translator->CollectExportKinds() && WriteBdf(context, path);
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
