/*
 * Unfolds a model's text into a flat list of primitives. Open parses each file once, and Run
 * carries out the statements one by one: groups, uses and scatters make copies of the Scope they
 * are given, and each shape appends primitives placed by that Scope. The Scope goes by value into
 * bodies, while the primitives, the ground kept free, the last sphere and the work count belong to
 * the whole run. Order matters, as a `let`, an `avoid` and a sphere affect just the statements
 * that run after them.
 */
#include "engine/world/model/model_file.hpp"

#include <algorithm>
#include <filesystem>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/files.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/path.hpp"
#include "engine/world/model/statement.hpp"

namespace tb {
namespace {

constexpr int kDeepestUse = 16;
/// Statements run and primitives made: copies of copies multiply fast.
constexpr size_t kMostWork = 100000;
// For one ring, repeat or scatter; nested ones multiply, which kMostWork bounds.
constexpr int kMostCopies = 2000;
constexpr float kFar = 1000;
const Mat4 kMirror = glm::scale(Mat4(1), {-1, 1, 1});

Mat4 Place(Vec3 position, Vec3 degrees, Vec3 scale = Vec3(1)) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees)) * glm::scale(Mat4(1), scale);
}

Vec2 OnGround(const Mat4& transform, Vec3 point) {
  const Vec4 placed = transform * Vec4(point, 1);
  return {placed.x, placed.z};
}

/// What a statement inherits from those around it.
struct Scope {
  Mat4 transform{1};
  Finish finish;
  Variables variables;
  /// Values that the `use` which led here gave; they win over a `let`.
  Variables given;
  int depth = 0;
};

/// Ground that scattering leaves free: all within `reach` of a rectangle.
struct KeepOut {
  Rect area;
  float reach;
};

/// Where a scatter puts its copies: anywhere in a rectangle, or at even steps along a curve.
class Plot {
 public:
  explicit Plot(Options& options) : area_(options.Numbers("area", 4, 4)) {
    if (!area_.empty()) return;
    const auto points = options.Points(2, 3);
    if (points.empty()) options.Fail("scatter needs an area or points");
    curve_.emplace(points);
    aside_ = options.Pair("aside", Vec2(0));
  }

  /// On a curve, a site is `along` that fraction of the way, and faces ahead.
  Mat4 Site(float along, Random& random) const {
    const auto between = [&](float a, float b) { return Lerp(a, b, random.Value()); };
    // The braces fix the order of the draws, x before z, so a seed gives the same numbers to the
    // same axes.
    if (!curve_) return Place({between(area_[0], area_[2]), 0, between(area_[1], area_[3])}, Vec3(0));
    const Quat ahead = LookRotation(curve_->DirectionAtDistance(along * curve_->length()));
    // The aside is a range of distances to either side: 2 and 5 put a site 2 to 5 units left or
    // right of the curve.
    const float side = random.Value() < 0.5f ? -1 : 1;
    const Vec3 offset = ahead * kRight * (side * between(aside_.x, aside_.y));
    return glm::translate(Mat4(1), curve_->PointAtFraction(along) + offset) * glm::mat4_cast(ahead);
  }

 private:
  std::vector<float> area_;
  std::optional<SmoothPath> curve_;
  Vec2 aside_{0};
};

/// One placement for each copy that a statement asks for.
std::vector<Mat4> ReadPlacements(Options& options) {
  const Vec3 position = options.Triple("at", Vec3(0)), rotation = options.Triple("rot", Vec3(0));
  const Mat4 own = Place(position, rotation, options.Size("scale"));
  const int ring = static_cast<int>(options.Number("ring", 0, 1, kMostCopies));
  // A ring of 6 stands for six copies 60 degrees apart. A repeat of 3 along with it makes the
  // first three of those.
  const int count = static_cast<int>(options.Number("repeat", std::max(ring, 1), 1, kMostCopies));
  const Vec3 step = options.Triple("step", Vec3(0));
  const Vec3 turn = options.Triple("turn", {0, ring > 0 ? 360.f / ring : 0, 0});
  const bool mirror = options.Flag("mirror");

  std::vector<Mat4> placements;
  for (int i = 0; i < count; ++i) {
    // Step and turn come outside the copy's own placement, so copies turn about the surrounding
    // origin: with an `at` of (2, 0, 0), a ring has a radius of 2.
    placements.push_back(Place(step * static_cast<float>(i), turn * static_cast<float>(i)) * own);
    // Mirrored in the surrounding space, across x = 0 and not across the copy's own middle.
    if (mirror) placements.push_back(kMirror * placements.back());
  }
  return placements;
}

// Outline, glow and shine replace what is inherited, detail multiplies it (2 inside 2 gives 4),
// and flat and noshadow can be switched on but not off again further in.
Finish ReadFinish(Options& options, Finish finish) {
  finish.outline = options.Number("outline", finish.outline, 0, 10);
  finish.glow = options.Number("glow", finish.glow, 0, 1);
  finish.shine = options.Number("shine", finish.shine, 0, 1);
  finish.detail *= options.Number("detail", 1, 0.1f, 4);
  finish.flat |= options.Flag("flat");
  finish.castsShadow &= !options.Flag("noshadow");
  return finish;
}

void ReadColors(Options& options, Primitive& primitive) {
  const std::string text = options.Subject("a colour");
  const size_t arrow = text.find('>');
  primitive.color = options.ToColor(text.substr(0, arrow));
  primitive.secondColor =
      arrow == std::string::npos ? primitive.color : options.ToColor(text.substr(arrow + 1));
}

void ReadPoints(Options& options, Primitive& primitive, size_t least, size_t dimensions) {
  primitive.points = options.Points(least, dimensions);
  if (primitive.points.empty()) options.Fail("points is missing");
  primitive.smooth = options.Flag("smooth");
}

void ReadWidths(Options& options, Primitive& primitive, size_t most) {
  primitive.widths = options.Numbers("width", 1, most);
  if (primitive.widths.empty()) options.Fail("width is missing");
}

/// The options that only some shapes have.
void ReadForm(Options& options, Primitive& p) {
  using enum ModelShape;
  constexpr size_t kMostWidths = 32;
  p.sides = static_cast<int>(options.Number("sides", 0, 3, 128));
  p.rough = options.Number("rough", 0, 0, kFar);
  if (p.shape != Lathe && p.shape != Plate && p.shape != Tube && p.shape != Ribbon)
    p.size = options.Size("size");
  switch (p.shape) {
    case Box:
      p.round = options.Number("round", 0, 0, kFar);
      p.top = options.Number("top", 1, 0.01f, 10);
      break;
    case Cylinder:
      p.round = options.Number("round", 0, 0, kFar);
      p.top = options.Number("top", 1, 0, 10);
      break;
    case Sphere:
      p.cut = options.Number("cut", 0, 0, 0.99f);
      break;
    case Disc:
      p.hole = options.Number("hole", 0, 0, 0.999f);
      break;
    case Lathe:
      ReadPoints(options, p, 2, 2);
      break;
    case Plate:
      ReadPoints(options, p, 3, 2);
      p.depth = options.Number("depth", p.depth, 0.001f, kFar);
      break;
    case Tube:
    case Ribbon:
      ReadPoints(options, p, 2, 3);
      ReadWidths(options, p, p.shape == Tube ? kMostWidths : 1);
      break;
    case Spot:
      p.cut = options.Number("cut", 0, 0, 0.99f);
      p.hole = options.Number("hole", 0, 0, 0.999f);
      p.widths = options.Numbers("width", 1, 1);
      // With a width two points are enough, as for a ribbon; without one three are needed, as for
      // a plate. They may also be missing, which ReadPoints would refuse.
      p.points = options.Points(p.widths.empty() ? 3 : 2, 2);
      p.smooth = options.Flag("smooth");
      break;
    case Cone:
    case Capsule:
    case Torus:
    case Wedge:
      break;
  }
}

/// Runs the statements of a file and of those it uses.
class Unfolder {
 public:
  explicit Unfolder(const ModelReader& read) : read_(read) {}

  ModelFile Unfold(const std::string& file) {
    const Statement* root = Open(file);
    if (!root) throw AssetError(file, 0, "there is no such model");
    RunBody(*root, {});
    return std::move(model_);
  }

 private:
  const Statement* Open(const std::string& file) {
    // A std::map keeps its elements in place, so the pointers handed out stay good while further
    // files are opened.
    if (const auto known = files_.find(file); known != files_.end()) return &known->second;
    const auto text = read_(file);
    return text ? &files_.emplace(file, ParseStatements(file, *text)).first->second : nullptr;
  }

  static const Statement* FindPart(const Statement& root, std::string_view name) {
    const auto part = std::ranges::find_if(root.body, [&](const Statement& statement) {
      return statement.keyword == "part" && !statement.words.empty() && statement.words[0] == name;
    });
    return part == root.body.end() ? nullptr : &*part;
  }

  static bool Declares(const Statement& block, const std::string& variable) {
    return std::ranges::any_of(block.body, [&](const Statement& statement) {
      // The '=' makes the whole name match: "size" is not found in "sizes=2".
      const auto sets = [&](const std::string& word) { return word.starts_with(variable + '='); };
      return statement.keyword == "let" && std::ranges::any_of(statement.words, sets);
    });
  }

  // Takes the scope by value but passes it to Run by reference: a `let` reaches the statements
  // after it and is gone when the body ends.
  void RunBody(const Statement& block, Scope scope) {
    for (const Statement& statement : block.body) Run(statement, scope);
  }

  void Run(const Statement& statement, Scope& scope) {
    const std::string& keyword = statement.keyword;
    // Checked at every statement, so copies within copies stop early rather than fill the memory.
    if (++statementsRun_ + model_.primitives.size() > kMostWork) statement.Fail("the model is too large");
    if (keyword == "part") return;
    if (!statement.body.empty() && keyword != "group" && keyword != "scatter")
      statement.Fail(keyword + " has no body");

    Options options(statement, scope.variables);
    if (keyword == "let") {
      for (const auto& [name, value] : options.Rest()) {
        // A `let` in a used part is thus a default: size=2 there gives 3 when the `use` said
        // size=3.
        scope.variables[name] = scope.given.contains(name) ? scope.given[name] : value;
      }
    } else if (keyword == "group") {
      for (Scope& copy : Copies(options, scope)) RunBody(statement, std::move(copy));
    } else if (keyword == "use") {
      Use(statement, options, scope);
    } else if (keyword == "scatter") {
      Scatter(statement, options, scope);
    } else if (keyword == "avoid") {
      Avoid(options, scope);
    } else if (const auto shape = ParseEnum<ModelShape>(keyword)) {
      AddShape(*shape, options, scope);
    } else {
      statement.Fail("unknown statement \"" + keyword + '"');
    }
    options.ExpectEnd();
  }

  static std::vector<Scope> Copies(Options& options, const Scope& outer) {
    const Finish finish = ReadFinish(options, outer.finish);
    std::vector<Scope> copies;
    for (const Mat4& placement : ReadPlacements(options)) {
      copies.push_back({outer.transform * placement, finish, outer.variables, outer.given, outer.depth});
    }
    return copies;
  }

  void AddShape(ModelShape shape, Options& options, const Scope& scope) {
    Primitive primitive{.shape = shape};
    ReadColors(options, primitive);
    primitive.finish = ReadFinish(options, scope.finish);
    ReadForm(options, primitive);
    if (shape == ModelShape::Spot) return Paint(options, primitive);

    // Half the height lifts a centred shape onto its origin: a height of 2 rises by 1. With a cut
    // of 0.25 the lowest quarter is gone, and 0.5 is enough.
    const float lift = options.Flag("stand") ? primitive.size.y * (0.5f - primitive.cut) : 0;
    for (const Mat4& placement : ReadPlacements(options)) {
      primitive.transform = glm::translate(scope.transform * placement, {0, lift, 0});
      // An index outlives the growth of the vector, which a pointer might not. When a statement
      // makes several spheres, later spots go on the last of them.
      if (shape == ModelShape::Sphere) lastSphere_ = model_.primitives.size(), paintLayers_ = 0;
      model_.primitives.push_back(primitive);
    }
  }

  void Paint(Options& options, Primitive spot) {
    if (!lastSphere_) options.Fail("a spot needs a sphere before it");
    const Primitive& sphere = model_.primitives[*lastSphere_];
    spot.transform = sphere.transform;
    spot.paint = {sphere.size / 2.f, options.Pair("on", Vec2(0)), options.Pair("at", Vec2(0)),
                  options.Number("roll", 0, -360, 360), paintLayers_++};
    model_.primitives.push_back(spot);
    if (options.Flag("mirror")) {
      // Applied on the right, so it mirrors in the sphere's own space, wherever the sphere stands.
      spot.transform *= kMirror;
      model_.primitives.push_back(spot);
    }
  }

  void Use(const Statement& statement, Options& options, const Scope& scope) {
    if (scope.depth >= kDeepestUse) statement.Fail("a model cannot use itself");
    const std::string name = options.Subject("a part or a file");
    const Statement* root = Open(statement.file);
    const Statement* block = FindPart(*root, name);
    const bool sameFile = block != nullptr;
    if (!sameFile) {
      // Paths start from the folder of the file the line stands in: under models,
      // "props/tree:crown" is the part crown of models/props/tree. Normalizing gives a file
      // reached in different ways one key in files_.
      const auto pieces = Split(name, ":");
      const auto file = std::filesystem::path(statement.file).parent_path() / pieces[0];
      root = Open(file.lexically_normal().string() + kModelExtension);
      block = root && pieces.size() > 1 ? FindPart(*root, pieces[1]) : root;
      if (!block) statement.Fail("there is no part or model \"" + name + '"');
    }

    std::vector<Scope> copies = Copies(options, scope);
    const Variables given = options.Rest();
    for (const auto& [variable, value] : given) {
      // A value for a name that no top-level `let` declares is an error, which catches misspelt
      // names. For a part of the same file, the part itself must declare it.
      if (!Declares(*block, variable) && (sameFile || !Declares(*root, variable))) {
        statement.Fail(name + " has no variable \"" + variable + '"');
      }
    }
    for (Scope& copy : copies) {
      // Replaces what the caller was given, so those values win for one `use` and not for those
      // nested in it.
      copy.given = given;
      ++copy.depth;
      if (!sameFile) copy.variables.clear();
      // A part alone would miss the `let` lines at the top of its file, so they run first; a whole
      // file runs them itself.
      if (!sameFile && block != root) {
        for (const Statement& line : root->body) {
          if (line.keyword == "let") Run(line, copy);
        }
      }
      RunBody(*block, std::move(copy));
    }
  }

  void Avoid(Options& options, const Scope& scope) {
    constexpr float kStride = 0.25f;
    const float reach = options.Number("width", 0, 0, kFar) / 2;
    if (const auto n = options.Numbers("area", 4, 4); !n.empty()) {
      const Vec2 a = OnGround(scope.transform, {n[0], 0, n[1]}),
                 b = OnGround(scope.transform, {n[2], 0, n[3]});
      keepOuts_.push_back({{glm::min(a, b), glm::max(a, b)}, reach});
      return;
    }
    const auto points = options.Points(2, 3);
    if (points.empty()) options.Fail("avoid needs an area or points");
    const SmoothPath path(points);
    // Goes up to a stride beyond the length, so the end is covered too: a path of 1.1 is sampled
    // at 0, 0.25 and on to 1.25.
    for (float distance = 0; distance < path.length() + kStride; distance += kStride) {
      const Vec2 point = OnGround(scope.transform, path.PointAtDistance(distance));
      keepOuts_.push_back({{point, point}, reach});
    }
  }

  bool IsFree(Vec2 point, float radius) const {
    return std::ranges::none_of(keepOuts_, [&](const KeepOut& keepOut) {
      // The clamp finds the nearest point of the rectangle; inside it that is the point itself, at
      // distance 0. With a reach of 1 and a radius of 0.5, all within 1.5 is taken.
      return glm::distance(point, glm::clamp(point, keepOut.area.min, keepOut.area.max)) <=
             keepOut.reach + radius;
    });
  }

  void Scatter(const Statement& statement, Options& options, const Scope& outer) {
    constexpr int kTriesEach = 20;
    const Plot plot(options);
    if (statement.body.empty()) statement.Fail("scatter needs a body");
    const int count = static_cast<int>(options.Number("count", 1, 0, kMostCopies));
    // Each copy holds half the spacing, so two of them together keep the whole.
    const float radius = options.Number("spacing", 0, 0, kFar) / 2;
    const Vec2 sizes = options.Pair("sizes", Vec2(1)), headings = options.Pair("headings", {0, 360});
    const bool anywhere = options.Flag("anywhere");
    // Seeded from the statement, so the scatter comes out the same at each reading.
    Random random(static_cast<std::uint64_t>(options.Number("seed", 1, 0, 10000)));
    const auto between = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };

    for (const Scope& scope : Copies(options, outer)) {
      // Refused sites use up tries, so a crowded plot ends with fewer copies instead of looping
      // forever. A count of 0 skips the loop, and with it the division by count.
      for (int placed = 0, tries = 0; placed < count && tries < count * kTriesEach; ++tries) {
        // With a count of 4 the steps are 0.125, 0.375, 0.625 and 0.875, and further tries go
        // round them again.
        const Mat4 site = plot.Site((tries % count + 0.5f) / count, random);
        const Vec2 ground = OnGround(scope.transform, site[3]);
        if (!anywhere && !IsFree(ground, radius)) continue;
        const float heading = between(headings), size = between(sizes);
        Scope copy = scope;
        // The heading is added to the site's own direction; on a curve, headings of 0 and 0 face
        // ahead.
        copy.transform *= site * Place(Vec3(0), {0, heading, 0}, Vec3(size));
        // Picks one statement for each copy; a group places several together.
        Run(statement.body[random.Range(0, static_cast<int>(statement.body.size()))], copy);
        // Holds for later scatters too, also when `anywhere` skipped the check.
        if (radius > 0) keepOuts_.push_back({{ground, ground}, radius});
        ++placed;
      }
    }
  }

  const ModelReader& read_;
  std::map<std::string, Statement> files_;
  std::vector<KeepOut> keepOuts_;
  std::optional<size_t> lastSphere_;
  int paintLayers_ = 0;
  size_t statementsRun_ = 0;
  ModelFile model_;
};

}  // namespace

ModelFile ReadModelFile(const std::string& path, const ModelReader& read) {
  return Unfolder(read).Unfold(path + kModelExtension);
}

}  // namespace tb
