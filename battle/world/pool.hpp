// Objects that leave the field are only switched off, and are used again for the next copy of their template.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/templates.hpp"
#include "engine/scene/node.hpp"

namespace tb {

/// Where objects wait that are not on the field.
inline constexpr Vec3 kParkingPlace{-100, -100, -100};
/// The layer of units, shots and effects.
inline constexpr std::string_view kUnitLayer = "Unit";

/// The first free copy of the template among the holder's children, else a new one; switched on.
Node& PoolTake(Node& holder, std::string_view templatePath);
void PoolDeactivateAll(Node& holder);

/// A pool whose objects all carry a `Unit`, which it lists in the order of their making. The lists that it
/// answers are copies, so the pool may grow while one is walked.
template <class Unit>
class UnitPool {
 public:
  void Bind(Node& holder) { holder_ = holder; }
  Node& holder() const { return *holder_; }
  /// Takes in a new child of the holder, which gets a `Unit` if it has none.
  Unit& Adopt(Node& child) {
    child.layer = kUnitLayer;
    Unit* unit = child.TryGet<Unit>();
    return *units_.emplace_back(unit ? *unit : child.Add<Unit>());
  }
  /// A new copy of the template, parked and switched off.
  Unit& Make(std::string_view templatePath) {
    Node& copy = Instantiate(templatePath, *holder_);
    copy.SetActive(false);
    copy.SetPosition(kParkingPlace);
    return Adopt(copy);
  }

  template <class Test>
  std::vector<Unit*> Where(Test test) const {
    std::vector<Unit*> found;
    found.reserve(units_.size());
    for (const Handle<Unit>& unit : units_) {
      if (unit && test(*unit)) found.push_back(unit.get());
    }
    return found;
  }
  std::vector<Unit*> All() const {
    return Where([](const Unit&) { return true; });
  }
  std::vector<Unit*> Active() const {
    return Where([](const Unit& unit) { return unit.node().activeSelf(); });
  }

  /// The first active one that passes the test.
  template <class Test>
  Unit* Find(Test test) const {
    for (const Handle<Unit>& unit : units_) {
      if (unit && unit->node().activeSelf() && test(*unit)) return unit.get();
    }
    return nullptr;
  }
  Unit* FindFree(std::string_view name) const {
    for (const Handle<Unit>& unit : units_) {
      if (unit && !unit->node().activeSelf() && unit->node().name == name) return unit.get();
    }
    return nullptr;
  }
  /// Active or not; null past the end.
  Unit* At(int index) const {
    return index >= 0 && index < std::ssize(units_) ? units_[index].get() : nullptr;
  }

  /// They stop at once, though their nodes outlast the call.
  void DestroyAll() {
    for (Node& child : holder_->children()) {
      child.SetActive(false);
      child.Destroy();
    }
    units_.clear();
  }

 private:
  Handle<Node> holder_;
  std::vector<Handle<Unit>> units_;
};

}  // namespace tb
