#include "battle/world/pool.hpp"

#include "engine/assets/templates.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

Node& PoolTake(Node& holder, std::string_view templatePath) {
  const std::string name = CloneName(templatePath);
  for (Node& copy : holder.children()) {
    if (!copy.activeSelf() && copy.name == name) {
      copy.SetActive(true);
      return copy;
    }
  }
  Node& copy = Instantiate(templatePath, holder);
  copy.SetActive(true);
  return copy;
}

void PoolDeactivateAll(Node& holder) {
  for (Node& copy : holder.children()) {
    // Or the end of an old animation would hide the copy in its next use.
    tween::Kill(copy);
    copy.SetActive(false);
  }
}

}  // namespace tb
