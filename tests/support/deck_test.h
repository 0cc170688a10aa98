// The fixture of most tests: a few lines of deck through the real plug-in, and a look at the model,
// the messages or the written cards.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/plugin.h"
#include "host/io/message_inbox.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/message_codes.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using Lines = std::vector<std::string>;

// The grids 1 to 8 at the corners of a unit cube, 1 to 4 on its bottom, and material 5: what the
// cards of many decks name. Read back, the deck has these cards too.
inline const std::string kCube =
    "\nGRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\nGRID,3,,1.,1.,0.\nGRID,4,,0.,1.,0.\n"
    "GRID,5,,0.,0.,1.\nGRID,6,,1.,0.,1.\nGRID,7,,1.,1.,1.\nGRID,8,,0.,1.,1.\nMAT1,5,1.,,.3\n";

inline auto AreNear(const std::vector<double>& expected, double tolerance = 1e-9) {
  return testing::Pointwise(DoubleNear(tolerance), expected);
}

class DeckTest : public testing::Test {
 protected:
  DeckTest();
  ~DeckTest() override;

  // An empty model and no messages, for the next case of a table.
  void Reset();

  // The deck's lines may be indented.
  bool Read(const std::string& deck);
  bool Write();

  // For a model that cannot be written whole. `Write` must fail, and `written` is what went down a
  // pipe until then.
  void WriteAndFail();

  // Reads the deck into a new model and writes that; both must succeed.
  void Translate(const std::string& deck);

  // The written cards of that name, or all, with commas between their fields and without the blank
  // ones at the end: "GRID,1,0,1.,2.,3.,0".
  Lines Cards(std::string_view name = {}) const;

  // The written lines before BEGIN BULK, without blanks and output requests: "SUBCASE1", "SPC=2".
  Lines CaseControl() const;

  // The messages as bdfhost shows them, and the count of a code whether it is shown or not.
  Lines Messages() const;
  int Count(Message code) const;

  // One message is shown and it holds the text; none is when the text is empty.
  void ExpectOnlyMessage(const std::string& text) const;

  template <class T>
  std::vector<T*> All() const {
    return OfClass<T>(model.GetObjects(std::string(kCategoryOf<T>)));
  }

  // Throws, which fails the test, when the model has no such object.
  template <class T>
  T& Get(int id) const {
    for (T* object : All<T>()) {
      if (object->id == id) return *object;
    }
    throw std::runtime_error("the model has no such object with id " + std::to_string(id));
  }
  QxVmkDataMeshElementSet& Elements(ElementType type) const;

  // For models built by hand.
  template <class T>
  T& Add(const std::string& typeName, int id = 0) {
    T* object = T::New(typeName);
    object->id = id;
    model.Add(0, object);
    return *object;
  }

  // Makes a file in the test's own folder and gives its path.
  std::string MakeFile(const std::string& name, const std::string& content) const;
  static std::string ContentOf(const std::filesystem::path& file);

  const std::filesystem::path folder;
  const bdfhost::Plugin plugin;
  QxVmkDataObjectSet model = NewModel();
  QxVmkHeldMessages messages;
  std::string written;

 private:
  void TakeMessages();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
