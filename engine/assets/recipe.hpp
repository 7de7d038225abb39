// A template once it has been read: includes, repeats and parameters are gone, and only nodes are left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tb {

class Node;

/// Where something was written. The file's name lives as long as the engine's templates.
struct SourcePlace {
  std::string_view file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view message) const;
};

struct Attribute {
  std::string name;
  std::string text;
  SourcePlace place;
};

struct Attributes {
  const Attribute* Find(std::string_view name) const;
  /// Adds it, or replaces the one of its name.
  void Set(Attribute attribute);

  std::vector<Attribute> list;
};

struct ComponentRecipe {
  std::string type;
  SourcePlace place;
  Attributes fields;
};

struct NodeRecipe {
  Attributes attributes;
  std::vector<ComponentRecipe> components;
  std::vector<NodeRecipe> children;
};

/// Gives an empty node the recipe's transform, components and children, and wakes them. It keeps its name.
void BuildInto(Node& node, const NodeRecipe& recipe);

}  // namespace tb
