// The reader and the writer that the host calls, and the factories that hand them out.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/data/file_factories.h"

namespace KELVOR::ORBEX::VMK {

inline constexpr int kBdfPriority = 10000;

class QxVmkImportFileReaderBdfImpl : public QxVmkImportFileReader {
 public:
  static constexpr char kName[] = "QxVmkImportFileReaderBdf";

  std::string GetName() const override { return kName; }
  int GetPriority() const override { return kBdfPriority; }
  bool Read(const std::string& path, QxVmkDataObjectSet* model) override;
};

class QxVmkExportFileWriterStructuralBdfImpl : public QxVmkExportFileWriter {
 public:
  static constexpr char kName[] = "QxVmkExportFileWriterStructuralBdf";

  std::string GetName() const override { return kName; }
  int GetPriority() const override { return kBdfPriority; }
  bool Write(QxVmkDataObjectSet* model, const std::string& path) override;
};

// Owns every product it hands out. The host holds a bare pointer, which stays valid until Destroy,
// DestroyAll or the end of the factory.
template <class Interface, class T>
class QxVmkFactoryBase : public Interface {
 public:
  using Product = T;

  Product* Create() override {
    std::unique_ptr<Product> instance = CreateImpl();
    // Taken before the move below, which leaves `instance` null.
    Product* handle = instance.get();
    if (handle) instances.emplace(handle, std::move(instance));
    return handle;
  }
  // Erasing the entry deletes the product. Gives 1 for a product that is in the map and 0 for any
  // other pointer, null included.
  std::size_t Destroy(Product* instance) override { return instances.erase(instance); }
  void DestroyAll() override { instances.clear(); }

 private:
  virtual std::unique_ptr<Product> CreateImpl() = 0;

  std::unordered_map<Product*, std::unique_ptr<Product>> instances;
};

using QxVmkImportFileReaderFactoryBase =
    QxVmkFactoryBase<QxVmkImportFileReaderFactory, QxVmkImportFileReader>;
using QxVmkExportFileWriterFactoryBase =
    QxVmkFactoryBase<QxVmkExportFileWriterFactory, QxVmkExportFileWriter>;

// Base settles the interface that the host sees, Impl the class that is made. The factory and its
// products both answer with Impl::kName, so the two names cannot drift apart.
template <class Base, class Impl>
class QxVmkBdfFactory : public Base {
 public:
  std::string GetName() const override { return Impl::kName; }
  int GetPriority() const override { return kBdfPriority; }

 private:
  // The product is deleted through a pointer to Base::Product, so that interface needs a virtual
  // destructor.
  std::unique_ptr<typename Base::Product> CreateImpl() override { return std::make_unique<Impl>(); }
};

using _QX_VMK_FAC_BASEQxVmkImportFileReaderBdfImpl =
    QxVmkBdfFactory<QxVmkImportFileReaderFactoryBase, QxVmkImportFileReaderBdfImpl>;
using _QX_VMK_FAC_BASEQxVmkExportFileWriterStructuralBdfImpl =
    QxVmkBdfFactory<QxVmkExportFileWriterFactoryBase, QxVmkExportFileWriterStructuralBdfImpl>;

}  // namespace KELVOR::ORBEX::VMK
