/*
 * Builds node trees from XML templates, and reads strings and preferences from files that each
 * test writes. Files go into a temporary folder, the engine is restarted on it, and the test then
 * looks at the nodes, the values or the reported problems. A broken template throws an AssetError,
 * whereas a broken strings or preferences file is only reported and the game goes on.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/files.hpp"
#include "engine/assets/localization.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A component with one field of each kind that the tests bind: a number, a sprite, a list of nodes
// and an action. Templates can reach only what Describe lists, so paid can change only through
// Pay.
class Till : public Component {
 public:
  static void Describe(Schema<Till>& schema) {
    schema.Field("price", &Till::price)
        .Field("icon", &Till::icon)
        .Field("slots", &Till::slots)
        .Field("onUse", &Till::onUse)
        .Handler("Pay", &Till::Pay);
  }
  void Pay(int times) { paid += price * times; }

  int price = 0, paid = 0;
  Sprite icon;
  std::vector<Handle<Node>> slots;
  Action onUse;
};

class AssetsTest : public EngineFixture {
 protected:
  // Till is registered after the restart because the components belong to the new engine, and a
  // template that names it could not be built otherwise.
  Node& Build(std::string_view xml) {
    data.Write("_game/Test.xml", xml);
    Restart({.dataFolder = data.path()});
    engine().components().Add<Till>("Till");
    return Instantiate("_game/Test", scene());
  }

  TempFolder data;
};

TEST_F(AssetsTest, ATemplateIncludesRepeatsEditsAndBinds) {
  // The attributes of Template are defaults that an Include may override, as it does with count.
  // The loop runs i from 0 to 2, and unless drops a node when its sum is not 0: the sums are -1, 0
  // and 1, so only slot1 stays.
  data.Write("_game/Shelf.xml", R"(
    <Template count="1" price="5">
      <Till name="shelf" price="${price}" slots="*" size="100 40">
        <Repeat count="${count}"><Node name="slot${i}" pos="${i*10-5} 0" unless="${i*1-1}"/></Repeat>
        <Node name="lid" stretch="1 2 3 4"/>
      </Till>
    </Template>)");
  Node& root = Build(R"xml(
    <Node>
      <Include name="left" src="_game/Shelf" count="3" size="200 60">
        <Till price="7"/>
        <Edit path="lid" active="false"><Till name="key" onUse="Pay(2)" price="1"/></Edit>
      </Include>
    </Node>)xml");

  EXPECT_EQ(root.name, "Test(Clone)");
  const Till& shelf = root.At<Till>("left");
  EXPECT_EQ(shelf.price, 7);
  // The star takes the direct children, slot1 and the lid. The key sits inside the lid and is not
  // counted.
  ASSERT_EQ(shelf.slots.size(), 2u);
  EXPECT_EQ(shelf.slots[0]->name, "slot1");
  EXPECT_EQ(shelf.slots[0]->position().x, 5);
  // The four stretch numbers are the left, top, right and bottom margins. In the 200 by 60 parent
  // they give x from -100 + 1 to 100 - 3 and y from -30 + 4 to 30 - 2.
  EXPECT_EQ(shelf.slots[1]->worldRect(), (Rect{{-99, -26}, {97, 28}}));
  EXPECT_FALSE(root.At("//key").activeInHierarchy());
  root.At<Till>("//key").onUse();
  // The handler got the argument 2 from the attribute's text and ran on the key's own Till, so 1 *
  // 2 was paid.
  EXPECT_EQ(root.At<Till>("//key").paid, 2);
}

TEST_F(AssetsTest, ABrokenTemplateNamesItsFileAndLine) {
  data.Write("_game/Broken.svg", "<svg width='1'\n<");
  const std::pair<std::string, std::string> cases[] = {
      {"<Safe/>", "no component Safe"},
      {"<Till cost='1'/>", "no field \"cost\""},
      {"<Till price='many'/>", "a whole number"},
      {"<Till icon='_game/None'/>", "a sprite"},
      {"<Till icon='_game/Broken'/>", "_game/Broken.svg:2"},
      {"<Till slots='nowhere'/>", "has no \"nowhere\""},
      {"<Till onUse='Steal'/>", "a handler"},
      {"<Node name='a' pos='1 two'/>", "numbers"},
      {"<Node name='${who}'/>", "no parameter"},
      {"<Include src='_game/None'/>", "no template"},
      {"<Include src='_game/Test'/>", "circle"},
      {"<Node name=a/>", "attribute"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { Build("<Node>\n\n" + line + "\n</Node>"); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(HasSubstr("_game/Test.xml:3: "), HasSubstr(reason))));
    RunFrames(1);
    // A build that fails halfway must take back the nodes it had already made.
    EXPECT_EQ(scene().childCount(), 0) << line;
  }
}

TEST_F(AssetsTest, StringsStartInTheSystemsLanguageAndABrokenFileNamesItsLine) {
  data.Write("strings/en.json", R"({"hello": "Hello"})");
  data.Write("strings/ko.json", R"({"hello": "안녕"})");
  data.Write("strings/ja.json", "{\n\"hello\": oops}");
  Restart({.dataFolder = data.path(), .systemLanguage = "ko_KR.UTF-8"});
  // The Japanese file is broken, but that does not keep the other languages from loading.
  EXPECT_EQ(engine().localization().Get("hello"), "안녕");
  EXPECT_THAT(Problems::Take(), Contains(HasSubstr("strings/ja.json:2: ")));
  Restart({.dataFolder = data.path(), .systemLanguage = "de_DE"});
  // There is no German file, so English steps in.
  EXPECT_EQ(engine().localization().Get("hello"), "Hello");
}

TEST_F(AssetsTest, PreferencesOutliveTheGameAndADamagedFileIsSetAside) {
  const std::string file = data / "preferences.json";
  {
    // The block ends the writer's life before the file is read, so the values below can only come
    // from the disk.
    Preferences written(file);
    written.SetInt("count", 3);
    written.SetFloat("alpha", 1);
    written.SetString("name", "");
  }
  const Preferences read(file);
  EXPECT_EQ(read.GetInt("count"), 3);
  EXPECT_EQ(read.GetFloat("alpha"), 1);
  // An empty string that was stored is different from a missing one and must not give way to the
  // default.
  EXPECT_EQ(read.GetString("name", "absent"), "");
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  data.Write("preferences.json", R"({"count": 3, "alp)");
  // The count could still be read in the cut-off text, but a damaged file is given up as a whole
  // and the default applies. Its text is kept under another name.
  EXPECT_EQ(Preferences(file).GetInt("count", 9), 9);
  EXPECT_EQ(ReadFile(file + ".damaged"), R"({"count": 3, "alp)");
  EXPECT_THAT(Problems::Take(), Contains(HasSubstr("damaged")));
}

}  // namespace
}  // namespace tb
