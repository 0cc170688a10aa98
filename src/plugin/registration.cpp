// What runs when the host loads and unloads the library.

#include "host/io/type_translator.h"
#include "src/plugin/factories.h"

namespace KELVOR::ORBEX::VMK {
namespace {

// Ties a factory's registration to the life of one object. The host gets a bare pointer, and the
// factory stays owned here.
template <class Factory, auto Register, auto Unregister>
class Registrar {
 public:
  Registrar() : factory(std::make_unique<Factory>()) {
    // A refused factory is dropped at once, which also keeps the destructor from unregistering
    // what was never registered.
    if (!Register(factory->GetName(), factory->GetPriority(), factory.get())) factory.reset();
  }
  Registrar(const Registrar&) = delete;
  Registrar& operator=(const Registrar&) = delete;
  ~Registrar() {
    // The body runs before the member is destroyed, so the factory is still alive while it is
    // unregistered.
    if (factory) Unregister(factory->GetName(), factory->GetPriority(), nullptr);
  }

 private:
  std::unique_ptr<Factory> factory;  // null when the host refused it
};

using QxVmkExportFileWriterRegistrar =
    Registrar<_QX_VMK_FAC_BASEQxVmkExportFileWriterStructuralBdfImpl,
              QxVmkExportRegFileWriterFactory, QxVmkExportUnRegFileWriterFactory>;
using QxVmkImportFileReaderRegistrar =
    Registrar<_QX_VMK_FAC_BASEQxVmkImportFileReaderBdfImpl, QxVmkImportRegFileReaderFactory,
              QxVmkImportUnRegFileReaderFactory>;

// The host has no way to take an extension back.
struct QxBdfFileExtRegistrar {
  QxBdfFileExtRegistrar() {
    QxTypeTranslator::RegisterFileExt(TranslatorType::Structural, "BDF", TranslatorFlag::All);
    QxTypeTranslator::RegisterTranslatorImpl(TranslatorType::Structural, "bdf");
  }
};

// Made in this order when the library is loaded, and destroyed in reverse.
const QxVmkExportFileWriterRegistrar writerRegistrar;
const QxVmkImportFileReaderRegistrar readerRegistrar;
const QxBdfFileExtRegistrar extensionRegistrar;

}  // namespace
}  // namespace KELVOR::ORBEX::VMK

// Nothing is left to do here, as the static objects above register and unregister by themselves.
extern "C" int QxVmkTranslatorInit() { return 0; }
extern "C" int QxVmkTranslatorExit() { return 0; }
