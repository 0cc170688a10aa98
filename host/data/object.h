// The base of every model object, and the macros in which the model's classes are declared.
//
// Only what the real host has is public. The rest is private, for the tests to build and inspect
// models with, or has a name that begins with StandIn, which scripts/lint keeps out of the plug-in.
#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace KELVOR::ORBEX::VMK {

// What an id holds that the plug-in has to set, so that a test shows when it does not.
inline constexpr int kStandInUnsetId = -7;

// A text of which a model of millions of objects has few, such as a type name, kept once: it lives
// as long as the process.
const std::string* StandInKeptWord(std::string word);

// An object lives as long as something owns it: the object set, a group, a dictionary or another
// object. `New` returns one that nobody owns yet, and that leaks unless it is handed over.
class QxVmkDataObject {
 public:
  QxVmkDataObject(const QxVmkDataObject&) = delete;
  QxVmkDataObject& operator=(const QxVmkDataObject&) = delete;

  std::string GetTypeName() const { return *typeName_; }

  int id = kStandInUnsetId;

 protected:
  explicit QxVmkDataObject(std::string typeName)
      : typeName_(StandInKeptWord(std::move(typeName))) {}
  virtual ~QxVmkDataObject();

 private:
  friend class QxVmkDataObjectSet;
  friend void intrusive_ptr_add_ref(QxVmkDataObject* object) { ++object->owners_; }
  friend void intrusive_ptr_release(QxVmkDataObject* object) {
    if (--object->owners_ == 0) delete object;
  }

  virtual std::string_view Category() const { return {}; }

  int owners_ = 0;

  const std::string* typeName_;
};

template <class T>
using StandInOwner = boost::intrusive_ptr<T>;

}  // namespace KELVOR::ORBEX::VMK

// `New` and the destructor are defined in the host's libraries, by QX_DEFINE_OBJECT, so that an
// object outlives the plug-in that made it.
#define QX_OBJECT(Class, Base) \
 protected:                    \
  using Base::Base;            \
  ~Class() override;           \
                               \
 public:                       \
  static Class* New(const std::string& typeName);

#define QX_DEFINE_OBJECT(Class)                                                  \
  Class* Class::New(const std::string& typeName) { return new Class(typeName); } \
  Class::~Class() = default;

// The category under which the object set returns objects of this class and of those below it.
#define QX_CATEGORY(name) \
 private:                 \
  std::string_view Category() const override { return name; }

// clang-format off
#define QX_ACCESSORS(getter, setter, Type, Name, ...)    \
 getter:                                                 \
  Type Get##Name() const { return m##Name; }             \
 setter:                                                 \
  void Set##Name(Type const& value) { m##Name = value; } \
 private:                                                \
  Type m##Name{__VA_ARGS__};

#define QX_OBJECT_ACCESSORS(setter, Class, Name, object) \
 public:                                                 \
  Class* Get##Name() const { return m##Name.get(); }     \
 setter:                                                 \
  void Set##Name(Class* value) { m##Name = value; }      \
 private:                                                \
  StandInOwner<Class> m##Name{object};

#define QX_GROUP_ACCESSORS(setter, Handle, Name, ...)                                     \
 public:                                                                                  \
  Handle Get##Name##Group() const { return Handle(&m##Name##Group); }                     \
 setter:                                                                                  \
  void Set##Name##Group(const Handle::Values& values) { Get##Name##Group().Set(values); } \
 private:                                                                                 \
  mutable Handle::Storage m##Name##Group{__VA_ARGS__};
// clang-format on

// Get<Name> and Set<Name> of a value, or only one of them, with an optional default.
#define QX_VALUE(...) QX_ACCESSORS(public, public, __VA_ARGS__)
#define QX_READ_ONLY(...) QX_ACCESSORS(public, private, __VA_ARGS__)
#define QX_WRITE_ONLY(...) QX_ACCESSORS(private, public, __VA_ARGS__)

// Set<Name> of a text that one of a few words gives, kept once for all objects, as a model may hold
// millions of them.
#define QX_WRITE_ONLY_WORD(Name)                                                 \
 private:                                                                        \
  std::string Get##Name() const { return *m##Name; }                             \
                                                                                 \
 public:                                                                         \
  void Set##Name(std::string const& value) { m##Name = StandInKeptWord(value); } \
                                                                                 \
 private:                                                                        \
  const std::string* m##Name = StandInKeptWord({});

// Get<Name> and Set<Name> of a text that most objects leave empty: until it is set, it takes the
// room of a pointer, where an empty string would take four.
#define QX_TEXT(Name)                                                               \
 public:                                                                            \
  std::string Get##Name() const { return m##Name ? *m##Name : std::string(); }      \
  void Set##Name(std::string const& value) {                                        \
    m##Name = value.empty() ? nullptr : std::make_unique<const std::string>(value); \
  }                                                                                 \
                                                                                    \
 private:                                                                           \
  std::unique_ptr<const std::string> m##Name;

// Get<Name> and Set<Name> of an owned object, which is null at first.
#define QX_LINK(Class, Name) QX_OBJECT_ACCESSORS(public, Class, Name, nullptr)

// Get<Name> of an owned object that is there from `New` on.
#define QX_PART_FROM(Class, Name, object) QX_OBJECT_ACCESSORS(private, Class, Name, object)
#define QX_PART(Class, Name) QX_PART_FROM(Class, Name, Class::New("default"))

// Get<Name>Group, a handle on a list, with or without Set<Name>Group, and optional first entries.
#define QX_GROUP(...) QX_GROUP_ACCESSORS(public, __VA_ARGS__)
#define QX_HANDLE(...) QX_GROUP_ACCESSORS(private, __VA_ARGS__)

// Get<Name>Dict, a handle on a dictionary, and Insert<Name>Dict.
#define QX_DICT(Handle, Name)                                       \
 public:                                                            \
  Handle Get##Name##Dict() const { return Handle(&m##Name##Dict); } \
  bool Insert##Name##Dict(int key, Handle::Value value) {           \
    return m##Name##Dict.try_emplace(key, value).second;            \
  }                                                                 \
                                                                    \
 private:                                                           \
  mutable Handle::Storage m##Name##Dict;

// Get<Name>DictGroup, a handle on a dictionary of lists, and Add<Name>DictGroup for an empty list.
#define QX_DICT_GROUP(Name)                                           \
 public:                                                              \
  QxVmkDictInt32GroupDouble Get##Name##DictGroup() const {            \
    return QxVmkDictInt32GroupDouble(&m##Name##DictGroup);            \
  }                                                                   \
  void Add##Name##DictGroup(int key) { m##Name##DictGroup.Add(key); } \
                                                                      \
 private:                                                             \
  mutable QxVmkDictInt32GroupDouble::Storage m##Name##DictGroup;
