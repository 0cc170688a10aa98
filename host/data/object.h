// The base of every model object, and the macros in which the model's classes are declared.
#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace KELVOR::ORBEX::VMK {

// An object lives as long as something owns it: the object set, a group, a dictionary or another
// object. `New` returns one that nobody owns yet.
class QxVmkDataObject
    : public boost::intrusive_ref_counter<QxVmkDataObject, boost::thread_unsafe_counter> {
 public:
  QxVmkDataObject(const QxVmkDataObject&) = delete;
  QxVmkDataObject& operator=(const QxVmkDataObject&) = delete;
  virtual ~QxVmkDataObject();

  const std::string& GetTypeName() const { return typeName_; }

  int id = 0;

 protected:
  explicit QxVmkDataObject(std::string typeName) : typeName_(std::move(typeName)) {}

 private:
  friend class QxVmkDataObjectSet;
  virtual std::string_view Category() const { return {}; }

  std::string typeName_;
};

template <class T>
using Owner = boost::intrusive_ptr<T>;

}  // namespace KELVOR::ORBEX::VMK

// `New` and the destructor are defined in the host's libraries, by QX_DEFINE_OBJECT, so that an
// object outlives the plug-in that made it.
#define QX_OBJECT(Class, Base)                    \
 protected:                                       \
  using Base::Base;                               \
                                                  \
 public:                                          \
  static Class* New(const std::string& typeName); \
  ~Class() override;

#define QX_DEFINE_OBJECT(Class)                                                  \
  Class* Class::New(const std::string& typeName) { return new Class(typeName); } \
  Class::~Class() = default;

// The category under which the object set returns objects of this class and of those below it.
#define QX_CATEGORY(name) \
 private:                 \
  std::string_view Category() const override { return name; }

// Get<Name> and Set<Name> of a value, with an optional default.
#define QX_VALUE(Type, Name, ...)                        \
 public:                                                 \
  Type Get##Name() const { return m##Name; }             \
  void Set##Name(Type const& value) { m##Name = value; } \
                                                         \
 private:                                                \
  Type m##Name{__VA_ARGS__};

// Get<Name> and Set<Name> of an owned object; null unless one is given here.
#define QX_LINK(Class, Name, ...)                     \
 public:                                              \
  Class* Get##Name() const { return m##Name.get(); }  \
  void Set##Name(Class* object) { m##Name = object; } \
                                                      \
 private:                                             \
  Owner<Class> m##Name{__VA_ARGS__};

// An owned object that is there from `New` on.
#define QX_PART(Class, Name) QX_LINK(Class, Name, Class::New("default"))

// Get<Name>Group, a handle on a list, and Set<Name>Group, with optional first entries.
#define QX_GROUP(Handle, Name, ...)                                                       \
 public:                                                                                  \
  Handle Get##Name##Group() const { return Handle(&m##Name##Group); }                     \
  void Set##Name##Group(const Handle::Values& values) { Get##Name##Group().Set(values); } \
                                                                                          \
 private:                                                                                 \
  mutable Handle::Storage m##Name##Group{__VA_ARGS__};

// Get<Name>Dict, a handle on a dictionary, and Insert<Name>Dict.
#define QX_DICT(Handle, Name)                                       \
 public:                                                            \
  Handle Get##Name##Dict() const { return Handle(&m##Name##Dict); } \
  bool Insert##Name##Dict(int key, Handle::Value value) {           \
    return Get##Name##Dict().Insert(key, value);                    \
  }                                                                 \
                                                                    \
 private:                                                           \
  mutable Handle::Storage m##Name##Dict;

// Get<Name>DictGroup, a handle on a dictionary of lists, and Add<Name>DictGroup for an empty list.
#define QX_DICT_GROUP(Name)                                                   \
 public:                                                                      \
  QxVmkDictInt32GroupDouble Get##Name##DictGroup() const {                    \
    return QxVmkDictInt32GroupDouble(&m##Name##DictGroup);                    \
  }                                                                           \
  void Add##Name##DictGroup(int key) { m##Name##DictGroup.try_emplace(key); } \
                                                                              \
 private:                                                                     \
  mutable QxVmkDictInt32GroupDouble::Storage m##Name##DictGroup;
