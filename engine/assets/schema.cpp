/*
 * Turns attribute text into typed field values and finds the registered component types. Each
 * ReadField overload parses one FieldText into its target, and text that does not fit ends in
 * FieldText::Fail, which throws. Node paths and handler names are resolved from the node that the
 * text carries. Sprites, templates and handlers are looked up through the current Engine, so it
 * has to exist before such fields are read.
 */
#include "engine/assets/schema.hpp"

#include <algorithm>

#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

/// Fills the vector from one number, or from at least `fewest` of them.
template <int N>
void ReadNumbers(const FieldText& from, glm::vec<N, float>& to, int fewest) {
  // With N = 3 and `fewest` = 2, "5" gives 5, 5, 5, "1 2" writes x and y only, and "1 2 3 4"
  // fails. Numbers before a bad word have already been written when it fails.
  const std::vector<std::string_view> words = Words(from.text);
  const int count = static_cast<int>(words.size());
  if (count != 1 && (count < fewest || count > N)) from.Fail(std::to_string(N) + " numbers");
  for (int i = 0; i < (count == 1 ? N : count); ++i) {
    const std::optional<float> number = ParseFloat(words[count == 1 ? 0 : i]);
    if (!number) from.Fail("numbers");
    to[i] = *number;
  }
}

template <class T>
T Expect(const FieldText& from, std::optional<T> value, std::string_view expected) {
  if (!value) from.Fail(expected);
  return *value;
}

}  // namespace

void FieldText::Fail(std::string_view expected) const {
  throw SceneError("expected " + std::string(expected));
}

std::vector<FieldText> FieldText::Items() const {
  std::vector<FieldText> items;
  for (std::string_view item : Split(text, ",")) {
    item = Trim(item);
    if (item != "*" && !item.ends_with("/*")) {
      items.push_back({std::string(item), node});
      continue;
    }
    const Node& parent = item == "*" ? *node : node->At(item.substr(0, item.size() - 2));
    for (Node& child : parent.children()) items.push_back({".", &child});
  }
  return items;
}

Node& FieldText::FindNode() const { return node->At(text); }

void ReadField(const FieldText& from, bool& to) {
  // Any text but the two true words sets false first; the next line then refuses what is not a
  // false word either.
  to = from.text == "true" || from.text == "1";
  if (!to && from.text != "false" && from.text != "0") from.Fail("true or false");
}

void ReadField(const FieldText& from, int& to) { to = Expect(from, ParseInt(from.text), "a whole number"); }
void ReadField(const FieldText& from, float& to) { to = Expect(from, ParseFloat(from.text), "a number"); }
void ReadField(const FieldText& from, std::string& to) { to = from.text; }
void ReadField(const FieldText& from, Vec2& to) { ReadNumbers(from, to, 2); }
void ReadField(const FieldText& from, Vec3& to) { ReadNumbers(from, to, 2); }
void ReadField(const FieldText& from, Vec4& to) { ReadNumbers(from, to, 4); }
void ReadField(const FieldText& from, Handle<Node>& to) { to = from.FindNode(); }

void ReadField(const FieldText& from, Color& to) {
  // A single word is read as hex, so one number is not spread over the channels as it is for
  // vectors.
  if (Words(from.text).size() == 1) {
    to = Expect(from, Color::FromHex(from.text), "a colour such as #FFE36E");
    return;
  }
  // Starting from 1 makes a colour of three numbers opaque.
  Vec4 channels(1);
  ReadNumbers(from, channels, 3);
  to = {channels.r, channels.g, channels.b, channels.a};
}

void ReadField(const FieldText& from, Sprite& to) {
  to = Sprite::Find(from.text);
  if (!to) from.Fail("a sprite that exists");
}

void ReadField(const FieldText& from, TemplateRef& to) {
  // Only the template's existence is checked here; its content is not read.
  if (!Engine::Current().templates().Exists(from.text)) from.Fail("a template that exists");
  to.path = from.text;
}

void ReadField(const FieldText& from, Action& to) {
  // "Shop.BuyClick(2)" gives the names Shop and BuyClick and the argument 2. Without a class,
  // front() and back() are the same name and any component's handler may match.
  const std::vector<std::string_view> call = Split(from.text, "()");
  const std::vector<std::string_view> names = Split(call.front(), ".");
  const int argument =
      call.size() > 1 ? Expect(from, ParseInt(call[1]), "a whole number as the argument") : 0;

  // The search climbs from the node to the root and stops at the first match, so a nearer
  // component hides those above it.
  for (Node* node = from.node; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      const ComponentType* type = Engine::Current().components().TypeOf(*component);
      if (!type || (names.size() > 1 && type->name != names.front())) continue;
      const auto handler = type->handlers.find(names.back());
      if (handler == type->handlers.end()) continue;
      to = Action(
          *component, type->name + "." + handler->first,
          [handle = handler->second, receiver = component.get(), argument] { handle(*receiver, argument); });
      return;
    }
  }
  from.Fail("a handler of a component at or above this node");
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
  // Programs are linked as one piece, so a type has one address.
  const auto found =
      std::ranges::find(types_, &typeid(component), [](const auto& entry) { return entry.second.type; });
  return found == types_.end() ? nullptr : &found->second;
}

}  // namespace tb
