/*
 * Feeds short model texts to the reader and checks the shapes, placements, colours and error
 * messages that come out. Most tests read from two files held in memory, so paths between files
 * and line numbers can be checked without a disk. Shapes are judged by the signed volume of their
 * baked triangles, and scattered copies by their transforms. A last test reads the models and
 * portraits that ship with the game.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <numbers>

#include "engine/assets/files.hpp"
#include "engine/world/model/mesh.hpp"
#include "engine/world/model/model_library.hpp"
#include "engine/world/portrait.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

ModelFile Read(const std::string& text) {
  const std::map<std::string, std::string> files{
      {"a/Main.model", text},
      {"Kit.model", "let paint=#FF0000\npart ball {\n  sphere $paint at=1,0,0\n}\npart broken {\n  blob\n}"}};
  return ReadModelFile("a/Main", [&](const std::string& file) {
    return files.contains(file) ? std::optional(files.at(file)) : std::nullopt;
  });
}

/// Below 0 when the triangles face inward.
float Volume(const Mesh& mesh, const std::vector<std::uint32_t>& indices) {
  // Adds up the signed tetrahedra between the origin and the triangles. For a closed surface the
  // parts outside the shape cancel out, wherever the origin lies.
  float volume = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[indices[i + n]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ModelTest, ShapesAreClosedAndFaceOutwardWithTheirOutlinesInsideOut) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // The expected volumes follow from the sizes, which are full widths. The capsule of 2,4 is a
  // cylinder of radius 1 and height 2 with two half spheres: 2 pi + 4/3 pi = 10/3 pi. The torus of
  // 5,1 has a ring radius of 2 and a tube radius of 0.5, which gives pi squared. The mirrored unit
  // box counts twice.
  const std::pair<std::string, float> cases[] = {
      {"box #FFFFFF size=1,2,3", 6},
      {"box #FFFFFF size=2 round=.05", 8},
      {"sphere #FFFFFF size=2", 4 * kPi / 3},
      {"sphere #FFFFFF size=2 cut=.5", 2 * kPi / 3},
      {"cylinder #FFFFFF size=2,3", 3 * kPi},
      {"cone #FFFFFF size=2,3", kPi},
      {"capsule #FFFFFF size=2,4", 10 * kPi / 3},
      {"torus #FFFFFF size=5,1", kPi * kPi},
      {"wedge #FFFFFF size=2,1,3", 3},
      {"lathe #FFFFFF points=1,0;1,2", 2 * kPi},
      {"plate #FFFFFF points=0,0;0,2;1,2;1,1;2,1;2,0 depth=1", 3},
      {"tube #FFFFFF points=0,0,0;0,0,40 width=1", 10 * kPi},
      {"box #FFFFFF mirror", 2},
  };
  for (const auto& [shape, volume] : cases) {
    SCOPED_TRACE(shape);
    // Away from the origin, a hole in the surface shows in the volume.
    const Mesh mesh = BakeMesh(Read(shape + " at=5,6,7"), 4);
    // The 6 percent leave room for flat facets and rounded edges.
    EXPECT_NEAR(Volume(mesh, mesh.opaque), volume, volume * 0.06f);
    EXPECT_NEAR(Volume(mesh, mesh.outline), -volume, volume * 0.06f);
  }
}

TEST(ModelTest, APartOfAnotherFileTakesItsUsersPlaceAndColours) {
  const auto balls = Read(
                         "let paint=#0000FF\n"
                         "group at=0,2,0 rot=0,90,0 {\n  use ../Kit:ball paint=#00FF00 scale=3\n}\n"
                         "use ../Kit:ball")
                         .primitives;
  ASSERT_EQ(balls.size(), 2u);
  // The ball sits at 1,0,0 in its part. Scaling makes that 3,0,0, the quarter turn about y 0,0,-3,
  // and the group then lifts it by 2.
  EXPECT_LT(glm::distance(Vec3(balls[0].transform[3]), Vec3(0, 2, -3)), 1e-4f);
  EXPECT_EQ(balls[0].color, (Color{0, 1, 0}));
  // The blue paint of the using file is not passed on, so the part keeps the red of its own file.
  EXPECT_EQ(balls[1].color, kRed) << "only what a use hands over reaches the other file";
}

TEST(ModelTest, ScatteringKeepsItsDistanceAndFollowsItsSeed) {
  const auto scatter = [](const std::string& seed) {
    std::vector<Vec3> places;
    const ModelFile field =
        Read("avoid area=-9,-9,0,9\nscatter count=20 area=-9,-9,9,9 spacing=2 seed=" + seed +
             " {\n  box #FFFFFF\n}");
    for (const Primitive& box : field.primitives) places.emplace_back(box.transform[3]);
    return places;
  };
  const auto places = scatter("1");
  ASSERT_EQ(places.size(), 20u);
  for (size_t i = 0; i < places.size(); ++i) {
    // The avoided area ends at x = 0, and the copies keep half their spacing of 2 away from it.
    EXPECT_GT(places[i].x, 1);
    for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(places[i], places[j]), 2);
  }
  // The same seed must give exactly the same places, or a model would look different each time it
  // is read.
  EXPECT_EQ(places, scatter("1"));
  EXPECT_NE(places, scatter("2"));
}

TEST(ModelTest, ScatteringAlongACurveStepsEvenlyAndFacesAhead) {
  const ModelFile row = Read("scatter count=4 points=0,0,0;8,0,0 aside=1,1 headings=0,0 {\n  box #FFFFFF\n}");
  ASSERT_EQ(row.primitives.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const Mat4& placed = row.primitives[i].transform;
    // Four copies share a length of 8, and each stands in the middle of its own 2 units: at 1, 3,
    // 5 and 7.
    EXPECT_NEAR(placed[3].x, 1 + 2 * i, 0.05f);
    EXPECT_NEAR(std::abs(placed[3].z), 1, 0.01f);
    // Column 2 is the copy's z axis, which must point along the curve, here towards x.
    EXPECT_NEAR(placed[2].x, 1, 0.01f);
  }
}

TEST(ModelTest, AMistakeNamesItsFileAndLine) {
  // Comments and blank lines count as lines, an unclosed brace is reported where it opens, and a
  // mistake inside a used part names that part's file. The nested rings would make 2000 times 2000
  // boxes, which has to be refused rather than built.
  const std::pair<std::string, std::string> cases[] = {
      {"// A comment.\n\nblob #FFFFFF", "a/Main.model:3: unknown statement"},
      {"box red", "Main.model:1: \"red\" is no colour"},
      {"box #FFFFFF cut=.5", "Main.model:1: box does not take"},
      {"box #FFFFFF at=1,2", "Main.model:1: at takes 3 numbers"},
      {"box #FFFFFF size=0", "Main.model:1: size must be above 0"},
      {"box $paint", "Main.model:1: unknown variable"},
      {"tube #FFFFFF points=0,0,0 width=1", "Main.model:1: tube needs 2 points"},
      {"spot #FFFFFF", "Main.model:1: a spot needs a sphere"},
      {"\ngroup {\nbox #FFFFFF", "Main.model:2: this { is never closed"},
      {"}", "Main.model:1: this } closes nothing"},
      {"use Missing", "Main.model:1: there is no part or model"},
      {"use ../Kit:ball pain=#000000", "Main.model:1: ../Kit:ball has no variable"},
      {"use ../Kit:broken", "Kit.model:6: unknown statement"},
      {"use Main", "Main.model:1: a model cannot use itself"},
      {"group ring=2000 {\nbox #FFFFFF ring=2000\n}", "Main.model:2: the model is too large"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Read(text); }, ThrowsMessage<AssetError>(HasSubstr(message))) << text;
  }
}

using ShippedModelsTest = EngineFixture;

TEST_F(ShippedModelsTest, EveryModelAndPortraitReads) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedDataFolder())) {
    // Assets are loaded by their path below the data folder, without the extension.
    const std::string path = entry.path().lexically_relative(ShippedDataFolder()).replace_extension();
    if (entry.path().extension() == kModelExtension) {
      EXPECT_NO_THROW(ModelLibrary::Load(path));
    } else if (entry.path().extension() == ".portrait") {
      EXPECT_NO_THROW(Portrait::Read(path));
    }
  }
}

}  // namespace
}  // namespace tb
