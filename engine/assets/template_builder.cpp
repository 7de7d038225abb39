// Turns recipes into nodes.
#include <fmt/core.h>

#include "engine/assets/files.hpp"
#include "engine/assets/recipe.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

template <class T>
T Read(const FieldText& text, T value = {}) {
  ReadField(text, value);
  return value;
}

/// "top-left" and the like, or two fractions.
Vec2 ReadSpot(const FieldText& text) {
  // A number as the first word means fractions. Otherwise the sides adjust a centred spot: "top"
  // gives (0.5, 1) and "top-left" gives (0, 1), as y grows upwards.
  if (ParseFloat(Split(text.text, " ").front())) return Read<Vec2>(text);
  Vec2 spot(0.5f);
  for (const std::string_view side : Split(text.text, "-")) {
    if (side == "left" || side == "right") {
      spot.x = side == "right";
    } else if (side == "bottom" || side == "top") {
      spot.y = side == "top";
    } else if (side != "center") {
      text.Fail("a side such as top-left, or two fractions");
    }
  }
  return spot;
}

void SetAnchor(Node& node, const FieldText& text) {
  // Four numbers are the lower corner and then the upper one. Anything else is one spot used for
  // both, which leaves no span between the anchors.
  const Vec4 span = Words(text.text).size() == 4 ? Read<Vec4>(text) : Vec4(ReadSpot(text), ReadSpot(text));
  node.SetAnchors({span.x, span.y}, {span.z, span.w});
}

void Stretch(Node& node, const FieldText& text) {
  // The margins are left, top, right and bottom; "10 20" means 10 at the left and right, 20 at the
  // top and bottom.
  const Vec4 margin =
      Words(text.text).size() == 2 ? Vec4(Read<Vec2>(text), Read<Vec2>(text)) : Read<Vec4>(text);
  const Vec2 low(margin.x, margin.w), high(margin.z, margin.y);
  node.SetAnchors(Vec2(0), Vec2(1));
  node.SetSizeDelta(-(low + high));
  // For "10 20 30 40", `low` is (10, 40) and `high` is (30, 20), so the size delta is (-40, -60).
  // With the pivot at (0.5, 0.5) the position is (10, 40) - (20, 30) = (-10, 10).
  node.SetAnchoredPosition(low - (low + high) * node.pivot());
}

void SetAttribute(Node& node, std::string_view name, const FieldText& text) {
  if (name == "tag") node.tag = text.text;
  if (name == "layer") node.layer = text.text;
  if (name == "active") node.SetActive(Read<bool>(text));
  if (name == "scale") node.SetLocalScale(Read(text, Vec3(1)));
  if (name == "size") node.SetSizeDelta(Read<Vec2>(text));
  if (name == "anchor") SetAnchor(node, text);
  if (name == "pivot") node.SetPivot(ReadSpot(text));
  if (name == "stretch") Stretch(node, text);
  if (name == "rot") {
    node.SetLocalRotation(
        FromEuler(ParseFloat(text.text) ? Vec3(0, 0, Read<float>(text)) : Read(text, Vec3(0))));
  }
  if (name == "pos") {
    const Vec3 offset = Read(text, Vec3(0));
    // Taken before the local position is set, and put back with the offset added. So x and y shift
    // the node from where it was, while z is replaced.
    const Vec2 anchored = node.anchoredPosition() + Vec2(offset);
    node.SetLocalPosition({0, 0, offset.z});
    node.SetAnchoredPosition(anchored);
  }
}

/// Gives whatever goes wrong in `read` the attribute's file and line.
template <class Read>
void ReadAttribute(const Attribute& attribute, Node& node, Read read) {
  try {
    read(FieldText{attribute.text, &node});
  } catch (const std::runtime_error& error) {
    attribute.place.Fail(fmt::format("{}=\"{}\": {}", attribute.name, attribute.text, error.what()));
  }
}

}  // namespace

// Works in two passes: MakeNodes creates nodes and components and notes the latter in `made_`,
// then SetFields fills them in that order. Waking comes last, when the fields are set. `made_` is
// not emptied, so each Build needs a builder of its own.
class TemplateBuilder {
 public:
  /// The whole tree stands before any field is read, so that references can point anywhere in it.
  void Build(Node& node, const NodeRecipe& recipe) {
    MakeNodes(node, recipe);
    for (const Made& made : made_) SetFields(made);
    node.Wake();
  }

 private:
  // These refer into the registry and the recipe, so neither may change until Build returns.
  struct Made {
    Component& component;
    const ComponentType& type;
    const ComponentRecipe& recipe;
  };

  void MakeNodes(Node& node, const NodeRecipe& recipe) {
    // `stretch` measures from the pivot, and `pos` shifts what `stretch` has placed.
    for (const std::string_view name :
         {"tag", "layer", "active", "rot", "scale", "pivot", "anchor", "size", "stretch", "pos"}) {
      // Attributes are applied in the order of the list above, whatever order the recipe has them
      // in.
      if (const Attribute* attribute = recipe.attributes.Find(name)) {
        ReadAttribute(*attribute, node, [&](const FieldText& text) { SetAttribute(node, name, text); });
      }
    }
    for (const ComponentRecipe& component : recipe.components) {
      const ComponentType* type = Engine::Current().components().Find(component.type);
      if (!type) component.place.Fail("no component " + component.type);
      made_.push_back({node.Attach(type->create()), *type, component});
    }
    for (const NodeRecipe& child : recipe.children) {
      const Attribute* name = child.attributes.Find("name");
      MakeNodes(node.AddChild(name ? name->text : "Node"), child);
    }
  }

  static void SetFields(const Made& made) {
    for (const Attribute& attribute : made.recipe.fields.list) {
      const auto field = made.type.fields.find(attribute.name);
      const bool known = field != made.type.fields.end();
      // "enabled" works on every component through SetEnabled, unless the type describes a field
      // of that name itself.
      if (!known && attribute.name != "enabled") {
        attribute.place.Fail(fmt::format("{} has no field \"{}\"", made.type.name, attribute.name));
      }
      // Empty text leaves the field at its default. This comes after the name check, so an unknown
      // field fails even when empty.
      if (attribute.text.empty()) continue;
      ReadAttribute(attribute, made.component.node(), [&](const FieldText& text) {
        known ? field->second(made.component, text) : made.component.SetEnabled(Read<bool>(text));
      });
    }
  }

  std::vector<Made> made_;
};

void BuildInto(Node& node, const NodeRecipe& recipe) { TemplateBuilder().Build(node, recipe); }

Node& Instantiate(std::string_view path, Node& parent) {
  // Read before the node is added, so a template that cannot be read leaves the parent untouched.
  const NodeRecipe& recipe = Engine::Current().templates().Read(path);
  Node& node = parent.AddChild(CloneName(path));
  try {
    BuildInto(node, recipe);
  } catch (...) {
    // The half-built node is switched off and destroyed before the error goes on, so the caller
    // has nothing to clean up.
    node.SetActive(false);
    node.Destroy();
    throw;
  }
  return node;
}

}  // namespace tb
