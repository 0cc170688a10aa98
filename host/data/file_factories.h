// What a plug-in implements to read or write a file type, and the registries it enters them in.
#pragma once

#include <cstddef>
#include <string>

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK {

class QxVmkImportFileReader {
 public:
  virtual ~QxVmkImportFileReader();
  virtual std::string GetName() const = 0;
  virtual int GetPriority() const = 0;
  virtual bool Read(const std::string& path, QxVmkDataObjectSet* model) = 0;
};

class QxVmkExportFileWriter {
 public:
  virtual ~QxVmkExportFileWriter();
  virtual std::string GetName() const = 0;
  virtual int GetPriority() const = 0;
  virtual bool Write(QxVmkDataObjectSet* model, const std::string& path) = 0;
};

// A factory owns what it creates.
template <class Product>
class StandInFactory {
 public:
  virtual ~StandInFactory() = default;
  virtual std::string GetName() const = 0;
  virtual int GetPriority() const = 0;
  virtual Product* Create() = 0;
  virtual std::size_t Destroy(Product* instance) = 0;
  virtual void DestroyAll() = 0;
};

extern template class StandInFactory<QxVmkImportFileReader>;
extern template class StandInFactory<QxVmkExportFileWriter>;
using QxVmkImportFileReaderFactory = StandInFactory<QxVmkImportFileReader>;
using QxVmkExportFileWriterFactory = StandInFactory<QxVmkExportFileWriter>;

// The registries borrow a factory, and refuse a name and priority that they already hold.
extern "C" {
bool QxVmkImportRegFileReaderFactory(std::string name, int priority, QxVmkImportFileReaderFactory*);
bool QxVmkExportRegFileWriterFactory(std::string name, int priority, QxVmkExportFileWriterFactory*);
bool QxVmkImportUnRegFileReaderFactory(std::string name, int priority,
                                       QxVmkImportFileReaderFactory*);
bool QxVmkExportUnRegFileWriterFactory(std::string name, int priority,
                                       QxVmkExportFileWriterFactory*);
}

// The factory of that name with the highest priority, or null.
QxVmkImportFileReaderFactory* FindFileReaderFactory(const std::string& name);
QxVmkExportFileWriterFactory* FindFileWriterFactory(const std::string& name);

}  // namespace KELVOR::ORBEX::VMK
