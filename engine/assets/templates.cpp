// Reads template files into recipes.
#include "engine/assets/templates.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/assets/files.hpp"
#include "engine/assets/recipe.hpp"
#include "engine/assets/xml_file.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

// On an element these describe the node itself. Other names are fields of a component or, on an
// <Include>, arguments, so a template's parameter with one of these names cannot be set by an
// <Include>.
constexpr std::array<std::string_view, 12> kNodeAttributes = {
    "name", "tag", "layer", "active", "pos", "rot", "scale", "size", "anchor", "pivot", "stretch", "preload"};
// Depth starts at 0, and a template at depth 24 can include nothing more. This is what ends a
// template that includes itself.
constexpr int kDeepestInclude = 24;
constexpr int kLongestRepeat = 1000;

using Files = std::map<std::string, XmlFile, std::less<>>;

std::string FileOf(std::string_view path) { return std::string(path) + ".xml"; }

bool IsNodeAttribute(std::string_view name) {
  return std::ranges::find(kNodeAttributes, name) != kNodeAttributes.end();
}

// Decides `if` and `unless`: empty, "0" and "false" are off, and anything else is on, even "no" or
// "0.0".
bool IsSet(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

std::string_view NameOf(const NodeRecipe& node) {
  const Attribute* name = node.attributes.Find("name");
  return name ? std::string_view(name->text) : std::string_view();
}

void SetNodeAttribute(NodeRecipe& node, Attribute attribute) {
  // `stretch` and the three that it stands for are two ways to place a node: the later one holds.
  std::erase_if(node.attributes.list, [&](const Attribute& old) {
    if (attribute.name == "stretch") return old.name == "anchor" || old.name == "size" || old.name == "pos";
    return old.name == "stretch" && (attribute.name == "anchor" || attribute.name == "size");
  });
  node.attributes.Set(std::move(attribute));
}

/// One file with the values that its `${names}` have.
class Reader {
 public:
  static NodeRecipe ReadTemplate(Files& files, std::string_view path, const Attributes& arguments,
                                 int depth) {
    // The file is parsed only when it is not in the map yet; later includes with other arguments
    // reuse it.
    const XmlFile& file = files.try_emplace(FileOf(path), FileOf(path)).first->second;
    Reader reader(files, file, depth);
    pugi::xml_node root = file.root();
    if (std::string_view(root.name()) == "Template") {
      // The attributes of <Template> declare the parameters and their defaults. A default cannot
      // use ${...} itself, because `values_` is still empty here. A file with another root has no
      // parameters, and that root is the node.
      reader.values_ = reader.ReadAttributes(root);
      root = root.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
      if (!root) file.Fail(file.root(), "the template is empty");
    }
    for (const Attribute& argument : arguments.list) {
      // Only declared parameters can be given, so a misspelt one fails at the place that wrote it.
      if (!reader.values_.Find(argument.name)) {
        argument.place.Fail(fmt::format("{} has no parameter \"{}\"", path, argument.name));
      }
      reader.values_.Set(argument);
    }
    // The root's own attributes are read after the arguments are in, so they can use them.
    return reader.ReadNode(root, reader.ReadAttributes(root));
  }

 private:
  Reader(Files& files, const XmlFile& file, int depth) : files_(files), file_(file), depth_(depth) {}

  SourcePlace PlaceOf(pugi::xml_node element) const { return {file_.name(), file_.LineOf(element)}; }

  /// "name", "name*2", "name+1" or "name*2-1".
  std::string Evaluate(std::string_view expression, SourcePlace& place) const {
    // The name ends at the first operator, so a parameter with a hyphen in its name cannot be
    // reached.
    const std::string_view name = expression.substr(0, expression.find_first_of("*+-"));
    const Attribute* value = values_.Find(name);
    if (!value) place.Fail(fmt::format("no parameter \"{}\"", name));
    std::string_view rest = expression.substr(name.size());
    // Without an operator the text is passed on as it is and need not be a number.
    if (rest.empty()) return value->text;

    std::optional<float> factor = 1;
    if (rest.starts_with('*')) {
      // The search starts at 2 to let the factor have a sign: "*-2+1" splits into -2 and +1. For
      // "i*2-1" with i = 3, the factor is 2, the shift is -1 and the result is "5".
      const std::size_t end = std::min(rest.find_first_of("+-", 2), rest.size());
      factor = ParseFloat(rest.substr(1, end - 1));
      rest.remove_prefix(end);
    }
    const std::optional<float> number = ParseFloat(value->text), shift = rest.empty() ? 0 : ParseFloat(rest);
    if (!number || !factor || !shift) place.Fail(fmt::format("cannot work out ${{{}}}", expression));
    // The g format writes 5 and not 5.000000, so the result still reads as a whole number. It
    // keeps six significant digits.
    return fmt::format("{:g}", *number * *factor + *shift);
  }

  Attribute Fill(pugi::xml_attribute source, SourcePlace place) const {
    Attribute filled{source.name(), "", place};
    std::string_view text = source.value();
    // A parameter that is handed on as it is keeps its own place, so that an error points at whoever wrote
    // it.
    if (text.starts_with("${") && text.ends_with('}')) {
      // "${i+1}" and "${a}${b}" get this far too, but what is cut out of them is no parameter's
      // name, so they keep the element's place.
      if (const Attribute* value = values_.Find(text.substr(2, text.size() - 3))) filled.place = value->place;
    }
    // With i = 2, "Row${i}/Icon" becomes "Row2/Icon". Values go straight to the result and are not
    // searched again, so a "${" inside one stays as text.
    for (std::size_t open; (open = text.find("${")) != text.npos;) {
      const std::size_t close = text.find('}', open);
      if (close == text.npos) place.Fail("a ${ is never closed");
      filled.text.append(text.substr(0, open))
          .append(Evaluate(text.substr(open + 2, close - open - 2), place));
      text.remove_prefix(close + 1);
    }
    filled.text.append(text);
    return filled;
  }

  Attributes ReadAttributes(pugi::xml_node element) const {
    Attributes attributes;
    for (const pugi::xml_attribute source : element.attributes()) {
      const std::string_view name = source.name();
      // The two conditions are for IsWanted; left in, they would pass for component fields or
      // arguments.
      if (name != "if" && name != "unless") attributes.Set(Fill(source, PlaceOf(element)));
    }
    return attributes;
  }

  bool IsWanted(pugi::xml_node element) const {
    const pugi::xml_attribute when = element.attribute("if"), unless = element.attribute("unless");
    return (!when || IsSet(Fill(when, PlaceOf(element)).text)) &&
           (!unless || !IsSet(Fill(unless, PlaceOf(element)).text));
  }

  // Removes what it returns, so that what remains can be refused or handed on as arguments.
  std::string Take(Attributes& attributes, std::string_view name, pugi::xml_node element) const {
    const auto found = std::ranges::find(attributes.list, name, &Attribute::name);
    if (found == attributes.list.end())
      file_.Fail(element, fmt::format("<{}> needs \"{}\"", element.name(), name));
    std::string text = std::move(found->text);
    attributes.list.erase(found);
    return text;
  }

  /// Moves the node's own attributes over, and leaves the others.
  static void TakeNodeAttributes(NodeRecipe& node, Attributes& attributes) {
    for (const Attribute& attribute : attributes.list) {
      // An empty value sets nothing, so pos="${p}" with an empty p keeps the position that an
      // included template gave. It is still removed below.
      if (IsNodeAttribute(attribute.name) && !attribute.text.empty()) SetNodeAttribute(node, attribute);
    }
    std::erase_if(attributes.list,
                  [](const Attribute& attribute) { return IsNodeAttribute(attribute.name); });
  }

  static void RefuseRest(const Attributes& rest) {
    if (!rest.list.empty())
      rest.list[0].place.Fail(fmt::format("a node has no attribute \"{}\"", rest.list[0].name));
  }

  void AddComponent(NodeRecipe& node, pugi::xml_node element, const Attributes& fields, bool merge) const {
    const std::string_view type = element.name();
    // When merging, the first component of this type takes the new fields: one with price 1 and
    // list a, given price 2, keeps its list. If there is none, or without `merge`, a new one goes
    // at the end.
    auto component =
        merge ? std::ranges::find(node.components, type, &ComponentRecipe::type) : node.components.end();
    if (component == node.components.end()) {
      component = node.components.insert(component, {std::string(type), PlaceOf(element)});
    }
    for (const Attribute& field : fields.list) component->fields.Set(field);
  }

  NodeRecipe ReadNode(pugi::xml_node element, Attributes attributes) {
    const std::string_view kind = element.name();
    NodeRecipe node;
    if (kind == "Include") {
      const std::string path = Take(attributes, "src", element);
      if (!Engine::Current().templates().Exists(path)) file_.Fail(element, "no template " + path);
      if (depth_ >= kDeepestInclude) file_.Fail(element, "includes go round in a circle");
      // The included template is read first and this element's node attributes and content are
      // laid over it, so the outer file wins.
      Attributes arguments = attributes;
      std::erase_if(arguments.list,
                    [](const Attribute& attribute) { return IsNodeAttribute(attribute.name); });
      node = ReadTemplate(files_, path, arguments, depth_ + 1);
      // A nameless root is called after the last part of the path, "Row" for "ui/Row". A name on
      // the <Include> itself replaces this just below.
      if (NameOf(node).empty())
        node.attributes.Set({"name", path.substr(path.rfind('/') + 1), PlaceOf(element)});
    }
    TakeNodeAttributes(node, attributes);
    if (kind == "Node") RefuseRest(attributes);
    // An element such as <Shop name="A" price="3"> is short for a node A that holds a Shop with
    // that price.
    if (kind != "Node" && kind != "Include") AddComponent(node, element, attributes, false);
    ReadContent(node, element, kind == "Include");
    return node;
  }

  void ReadEdit(NodeRecipe& root, pugi::xml_node element, Attributes attributes) {
    const std::string path = Take(attributes, "path", element);
    NodeRecipe* node = &root;
    for (const std::string_view step : Split(path, "/")) {
      // Only children read so far can be found, so an <Edit> has to come after what it changes. Of
      // several with one name, the first is taken.
      const auto child = std::ranges::find(node->children, step, NameOf);
      if (child == node->children.end()) file_.Fail(element, fmt::format("nothing to edit at \"{}\"", path));
      node = &*child;
    }
    TakeNodeAttributes(*node, attributes);
    RefuseRest(attributes);
    ReadContent(*node, element, true);
  }

  void ReadRepeat(NodeRecipe& node, pugi::xml_node element, Attributes attributes, bool merge) {
    const std::string variable = attributes.Find("var") ? Take(attributes, "var", element) : "i";
    std::vector<std::string> items;
    // `each` is looked at first, and `count` is needed only without it.
    if (const Attribute* each = attributes.Find("each")) {
      for (const std::string_view item : Split(each->text, ",")) items.emplace_back(Trim(item));
    } else {
      const std::optional<int> count = ParseInt(Take(attributes, "count", element));
      const std::optional<int> from =
          attributes.Find("from") ? ParseInt(Take(attributes, "from", element)) : 0;
      if (!count || !from || *count > kLongestRepeat)
        file_.Fail(element, "<Repeat> takes small whole numbers");
      // From 2 with a count of 3 gives "2", "3" and "4". A count of zero or less adds nothing.
      for (long i = 0; i < *count; ++i) items.push_back(std::to_string(*from + i));
    }
    // The variable is set in a copy, so it ends with the repeat, and an inner repeat can reuse the
    // name without changing the outer one.
    Reader inner = *this;
    for (std::string& item : items) {
      inner.values_.Set({variable, std::move(item), PlaceOf(element)});
      inner.ReadContent(node, element, merge);
    }
  }

  /// With `merge`, a component that the node has already is changed instead of added again.
  void ReadContent(NodeRecipe& node, pugi::xml_node parent, bool merge) {
    for (const pugi::xml_node element : parent.children()) {
      if (element.type() != pugi::node_element) file_.Fail(parent, "stray text");
      // Checked before the attributes are read, so a ${...} elsewhere on an unwanted element is
      // not worked out and cannot fail.
      if (!IsWanted(element)) continue;
      const std::string_view kind = element.name();
      Attributes attributes = ReadAttributes(element);
      if (kind == "Repeat") {
        ReadRepeat(node, element, std::move(attributes), merge);
      } else if (kind == "Edit") {
        ReadEdit(node, element, std::move(attributes));
      } else if (kind == "Node" || kind == "Include" || attributes.Find("name")) {
        node.children.push_back(ReadNode(element, std::move(attributes)));
      } else if (element.first_child()) {
        file_.Fail(element, fmt::format("<{}> needs a name to hold anything", kind));
      } else {
        AddComponent(node, element, attributes, merge);
      }
    }
  }

  Files& files_;
  // Refers into the map of files, which included templates add to while this reader is at work; a
  // map leaves its entries in place.
  const XmlFile& file_;
  int depth_;
  // The template's parameters, plus the variables of the repeats around the current element.
  Attributes values_;
};

}  // namespace

void SourcePlace::Fail(std::string_view message) const { throw AssetError(file, line, message); }

const Attribute* Attributes::Find(std::string_view name) const {
  // The pointer goes into the vector, so a Set that adds an attribute can leave it dangling.
  const auto found = std::ranges::find(list, name, &Attribute::name);
  return found == list.end() ? nullptr : &*found;
}

void Attributes::Set(Attribute attribute) {
  // Replacing keeps the old position in the list, and so the order in which fields are later set.
  const auto found = std::ranges::find(list, attribute.name, &Attribute::name);
  (found == list.end() ? list.emplace_back() : *found) = std::move(attribute);
}

// Parsed files are shared by all templates. Recipes are kept only for templates read by
// themselves, since an included one depends on its arguments.
struct Templates::Cache {
  Files files;
  std::map<std::string, NodeRecipe, std::less<>> recipes;
};

Templates::Templates() : cache_(std::make_unique<Cache>()) {}

// Defined here because the unique_ptr needs the complete Cache to delete it.
Templates::~Templates() = default;

bool Templates::Exists(std::string_view path) const {
  return cache_->files.contains(FileOf(path)) || Engine::Current().files().Exists(FileOf(path));
}

const NodeRecipe& Templates::Read(std::string_view path) {
  auto known = cache_->recipes.find(path);
  if (known == cache_->recipes.end()) {
    // Stored only once it has been read without error, so a failed template is tried again on the
    // next call. The reference returned stays valid as more recipes are added.
    known = cache_->recipes.emplace(path, Reader::ReadTemplate(cache_->files, path, {}, 0)).first;
  }
  return known->second;
}

std::string CloneName(std::string_view path) {
  // "ui/Row" becomes "Row(Clone)"; without a slash, rfind gives npos, and adding 1 wraps to 0,
  // which keeps the whole path.
  return std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
}

}  // namespace tb
