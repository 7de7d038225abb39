// Every asset that the code or the tables name is there, and every shipped one can be used.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/game_manager.hpp"
#include "battle/abilities/game_ability_manager.hpp"
#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_enemy_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "engine/assets/templates.hpp"
#include "engine/draw/svg.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/world/model/mesh.hpp"
#include "engine/world/model/model_library.hpp"
#include "engine/world/portrait.hpp"
#include "tests/game/game_fixture.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

namespace fs = std::filesystem;

class ShippedAssetsTest : public GameFixture {
 protected:
  void SetUp() override {
    Boot(R"({"stage": 1, "stageCurrent": 1})");
    shelf_ = driver().engine().scenes().active().AddChild("shelf");
    // What is made under a switched-off shelf does not become active in the running scene.
    shelf_->SetActive(false);
  }

  Node& Make(const std::string& path) { return Instantiate(path, *shelf_); }

  // Made canonical because the source folders are found through its parent, which would be wrong
  // for a path with a trailing slash or dots.
  const fs::path data = fs::canonical(ShippedDataFolder());

 private:
  Handle<Node> shelf_;
};

// Loading the tables has asked for their sprites already, and a missing one is a problem.
TEST_F(ShippedAssetsTest, TemplatesWithComposedNamesLoad) {
  for (const GameCharacter& hero : manager().characterManager().unitList) {
    Make(fmt::format("_game/Ally/ally{}", hero.id));
    Make(fmt::format("_game/Projectile/shot{}", hero.id));
  }
  for (const GameEnemy& enemy : manager().enemyManager().enemyList) Make("_game/Enemy/" + enemy.name);
  // Stages share backgrounds, and the set makes each pair of background and type load once.
  std::set<std::pair<int, int>> landscapes;
  for (const StageInfo& stage : manager().stageManager().stageInfos)
    landscapes.emplace(stage.backgroundInfo.id, stage.backgroundInfo.type);
  // Besides loading the background, this looks up the child for the type that the stage asks for.
  for (const auto& [id, type] : landscapes)
    Make(fmt::format("_game/Background/b{}", id)).At(fmt::format("type{}", type));
  for (const std::string effect :
       {"PlasmaExplosionRed", "PlasmaExplosionBlue", "PlasmaExplosionYellow", "BigFireballExplosionBlue",
        "AcidExplosionRed", "AcidExplosionGreen", "SwirlyAuraBlue"}) {
    Make("_game/Effect/" + effect);
  }
}

TEST_F(ShippedAssetsTest, EveryPathWrittenInTheCodeExists) {
  // One that goes on with a "+" is only the beginning of a path.
  const std::regex resourcePath(R"re("(_game/[\w/]*\w)"(?! \+))re");
  int checked = 0;
  for (const char* layer : {"engine", "common", "battle", "lobby", "app"}) {
    for (const fs::path& source : fs::recursive_directory_iterator(data.parent_path() / layer)) {
      if (source.parent_path().filename() == "utility") continue;
      // The walk also yields folders. An entry without an extension opens nothing, and its loop
      // ends at once.
      std::ifstream lines(source.has_extension() ? source : "");
      std::smatch match;
      for (std::string line; std::getline(lines, line);) {
        // Lines with a comment are skipped, and the first path on a line is the one checked.
        if (line.find("//") != line.npos || !std::regex_search(line, match, resourcePath)) continue;
        const auto exists = [&](const char* ending) { return fs::exists(data / (match.str(1) + ending)); };
        // The code names no extension, so a file of one of these kinds is enough.
        EXPECT_TRUE(std::ranges::any_of(std::array{".xml", ".svg", ".sound", ".model"}, exists))
            << source << line;
        ++checked;
      }
    }
  }
  // Without a lower bound the test would also pass if the pattern or the folders no longer matched
  // anything.
  EXPECT_GT(checked, 10);
}

TEST_F(ShippedAssetsTest, EveryPictureAndModelCanBeDrawn) {
  for (const fs::path& file : fs::recursive_directory_iterator(data / "_game")) {
    const std::string path = file.lexically_relative(data).replace_extension();
    // The small size keeps this quick, since the result is not looked at: a file that cannot be
    // read or drawn fails the test by throwing.
    if (file.extension() == ".svg") RasterizeSvg(Sprite::Load(path)->file, {8, 8});
    if (file.extension() == ".portrait") Portrait::Read(path);
    // Baking goes further than loading and also builds the triangles.
    if (file.extension() == ".model") BakeMesh(ModelLibrary::Load(path));
  }
}

}  // namespace
}  // namespace tb
