// How a component presents itself to templates:
//
//   void Shop::Describe(Schema<Shop>& schema) {
//     schema.Field("price", &Shop::price).Field("list", &Shop::list).Handler("BuyClick", &Shop::BuyClick);
//   }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/assets/templates.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/scene/action.hpp"
#include "engine/scene/node.hpp"

namespace tb {

/// One attribute of a template on its way into a field.
struct FieldText {
  std::string text;
  /// The node that paths start from.
  Node* node;

  /// The loader adds the file, the line and the attribute's name.
  [[noreturn]] void Fail(std::string_view expected) const;
  /// The items of a list: separated by commas, where "row/*" stands for every child of "row".
  std::vector<FieldText> Items() const;
  Node& FindNode() const;
};

// The types that a field can have. Overload `ReadField` beside a type to add one.
void ReadField(const FieldText& from, bool& to);
void ReadField(const FieldText& from, int& to);
void ReadField(const FieldText& from, float& to);
void ReadField(const FieldText& from, std::string& to);
/// Numbers with spaces between; a single one stands for all.
void ReadField(const FieldText& from, Vec2& to);
/// Two numbers leave z as it is.
void ReadField(const FieldText& from, Vec3& to);
void ReadField(const FieldText& from, Vec4& to);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers from 0 to 1.
void ReadField(const FieldText& from, Color& to);
void ReadField(const FieldText& from, Sprite& to);
void ReadField(const FieldText& from, TemplateRef& to);
/// "Handler", "Class.Handler" or "Handler(2)", on the nearest component at or above the node that has it.
void ReadField(const FieldText& from, Action& to);
void ReadField(const FieldText& from, Handle<Node>& to);

template <std::derived_from<Component> T>
void ReadField(const FieldText& from, Handle<T>& to) {
  to = from.FindNode().TryGet<T>();
  if (!to) from.Fail("a node with the right component");
}

template <NamedEnum E>
void ReadField(const FieldText& from, E& to) {
  const std::optional<E> value = ParseEnum<E>(from.text);
  if (!value) from.Fail("a name such as " + std::string(NameOf(E{})));
  to = *value;
}

template <class V>
void ReadField(const FieldText& from, std::optional<V>& to) {
  ReadField(from, to.emplace());
}

template <class V>
void ReadField(const FieldText& from, std::vector<V>& to) {
  to.clear();
  for (const FieldText& item : from.Items()) ReadField(item, to.emplace_back());
}

struct ComponentType {
  std::string name;
  const std::type_info* type = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::map<std::string, std::function<void(Component&, const FieldText&)>, std::less<>> fields;
  std::map<std::string, std::function<void(Component&, int argument)>, std::less<>> handlers;
};

template <class T>
class Schema {
 public:
  explicit Schema(ComponentType& type) : type_(type) {}

  /// Takes over what a base class describes.
  template <class B>
  Schema& Base() {
    Schema<B> base(type_);
    B::Describe(base);
    return *this;
  }

  /// A value, or a reference to a node or component (a `Handle`, given by its path).
  template <class V, class C>
  requires(!std::is_function_v<V>) Schema& Field(std::string name, V C::*member) {
    type_.fields[std::move(name)] = [member](Component& component, const FieldText& text) {
      ReadField(text, static_cast<T&>(component).*member);
    };
    return *this;
  }

  /// A value that goes through a setter.
  template <class V, class C>
  Schema& Field(std::string name, void (C::*set)(V)) {
    return Custom(std::move(name), [set](T& component, const FieldText& text) {
      std::conditional_t<std::is_same_v<V, std::string_view>, std::string, std::remove_cvref_t<V>> value{};
      ReadField(text, value);
      (component.*set)(std::move(value));
    });
  }

  /// `read` takes the component and the `FieldText`.
  template <class Read>
  Schema& Custom(std::string name, Read read) {
    type_.fields[std::move(name)] = [read](Component& component, const FieldText& text) {
      read(static_cast<T&>(component), text);
    };
    return *this;
  }

  /// What a control can call: a method without arguments, or with one int.
  template <class Method>
  Schema& Handler(std::string name, Method method) {
    type_.handlers[std::move(name)] = [method](Component& component, [[maybe_unused]] int argument) {
      if constexpr (std::is_invocable_v<Method, T&>) {
        std::invoke(method, static_cast<T&>(component));
      } else {
        std::invoke(method, static_cast<T&>(component), argument);
      }
    };
    return *this;
  }

 private:
  ComponentType& type_;
};

/// The components that templates can name.
class ComponentRegistry {
 public:
  /// T's `static void Describe(Schema<T>&)` is optional.
  template <class T>
  void Add(std::string name) {
    ComponentType& type = types_[name];
    type = {std::move(name), &typeid(T),
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    if constexpr (requires(Schema<T> & schema) { T::Describe(schema); }) {
      Schema<T> schema(type);
      T::Describe(schema);
    }
  }

  const ComponentType* Find(std::string_view name) const;
  /// Null for a component that no template can name.
  const ComponentType* TypeOf(const Component& component) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace tb
