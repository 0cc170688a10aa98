/*
 * Keeps two process-wide registries of factories, one for readers and one for writers, under name
 * and priority. A plug-in enters and removes its factories here, and the host finds them by name
 * alone. Only pointers are held, so a factory must outlive its entry.
 */
#include "host/data/file_factories.h"

#include <map>
#include <utility>

namespace KELVOR::ORBEX::VMK {
namespace {

template <class Factory>
using Registry = std::map<std::pair<std::string, int>, Factory*>;

Registry<QxVmkImportFileReaderFactory> readers;
Registry<QxVmkExportFileWriterFactory> writers;

template <class Factory>
Factory* Find(const Registry<Factory>& registry, const std::string& name) {
  Factory* best = nullptr;
  // The map sorts by name and then by ascending priority, so the last match has the highest: of 1
  // and 5 under one name, 5 stays.
  for (const auto& [key, factory] : registry) {
    if (key.first == name) best = factory;
  }
  return best;
}

}  // namespace

QxVmkImportFileReader::~QxVmkImportFileReader() = default;
QxVmkExportFileWriter::~QxVmkExportFileWriter() = default;
template class StandInFactory<QxVmkImportFileReader>;
template class StandInFactory<QxVmkExportFileWriter>;

bool QxVmkImportRegFileReaderFactory(std::string name, int priority,
                                     QxVmkImportFileReaderFactory* factory) {
  // A null factory gives false, and so does a key that is taken, whose entry stays as it was.
  return factory && readers.try_emplace({std::move(name), priority}, factory).second;
}

bool QxVmkExportRegFileWriterFactory(std::string name, int priority,
                                     QxVmkExportFileWriterFactory* factory) {
  return factory && writers.try_emplace({std::move(name), priority}, factory).second;
}

bool QxVmkImportUnRegFileReaderFactory(std::string name, int priority,
                                       QxVmkImportFileReaderFactory*) {
  // The key alone decides; the factory passed in is not compared.
  return readers.erase({std::move(name), priority}) > 0;
}

bool QxVmkExportUnRegFileWriterFactory(std::string name, int priority,
                                       QxVmkExportFileWriterFactory*) {
  return writers.erase({std::move(name), priority}) > 0;
}

QxVmkImportFileReaderFactory* FindFileReaderFactory(const std::string& name) {
  return Find(readers, name);
}

QxVmkExportFileWriterFactory* FindFileWriterFactory(const std::string& name) {
  return Find(writers, name);
}

}  // namespace KELVOR::ORBEX::VMK
