// Trees of nodes written as XML and found by resource path. docs/templates.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

class Node;
struct NodeRecipe;

/// A component's field that names a template.
struct TemplateRef {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
};

/// What a copy of the template is called: "_game/Item/Item" gives "Item(Clone)".
std::string CloneName(std::string_view path);
/// Makes a copy as the parent's last child. Throws AssetError, and leaves nothing behind, when it is broken.
Node& Instantiate(std::string_view path, Node& parent);

class Templates {
 public:
  Templates();
  ~Templates();

  bool Exists(std::string_view path) const;
  /// The template with its includes expanded. Each file is read once.
  const NodeRecipe& Read(std::string_view path);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace tb
