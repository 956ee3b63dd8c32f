#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/Serial.h"
#include "engine/scene/Component.h"

namespace twinpath {

class Sprite;

/// What a component's `Bind` lists its fields to. The one list serves to fill them from a layout and to copy
/// them.
///
/// A field is anything that `ReadJson` reads, a `const Sprite*` (given by its path), a `Ref` to a node or a
/// component (given by the node's path from this one), a struct with a `Bind` of its own, or a list or a
/// dictionary of those. `Bind` must list the same fields every time.
class Fields {
 public:
  template <class T>
  void Required(std::string_view name, T& field) {
    Visit(name, field, true);
  }

  template <class T>
  void Optional(std::string_view name, T& field) {
    Visit(name, field, false);
  }

  /// Calls `connect` with the `T` at each path that the layout gives under `name`: one path, a list, or none.
  /// This is how a layout says which button runs which handler.
  template <class T, class Function>
  void Connect(std::string_view name, Function connect) {
    for (Node* node : Connected(name)) connect(Require(node->Find<T>(), *node));
  }

  /// Fills a component from its object in a layout. Throws `DataError`, also for a member that no field
  /// takes.
  static void Load(Component& component, const Json& values);
  /// Copies the fields of every component below `original` to its twin in `copy`, a tree of the same shape.
  static void CopyAll(Node& original, Node& copy);

 private:
  enum class Mode { Load, Collect, Copy };

  template <class T>
  static constexpr bool kIsRef = requires(T field) {
    []<class U>(Ref<U>&) {}(field);
  };
  template <class T>
  static constexpr bool kHasBind = requires(T field, Fields& fields) {
    field.Bind(fields);
  };

  Fields(Mode mode, Component& component) : mode_(mode), component_(component) {}

  template <class T>
  void Visit(std::string_view name, T& field, bool required) {
    if (mode_ == Mode::Collect) {
      originals_.push_back(&field);
    } else if (mode_ == Mode::Copy) {
      field = *static_cast<const T*>(originals_[next_++]);
      Redirect(field);
    } else {
      Take(name, required, [&](const Json& value) { Read(value, field); });
    }
  }

  template <class T>
  void Read(const Json& value, T& field) {
    if constexpr (kIsRef<T>) {
      Node& node = NodeAt(value);
      field = Require(node.Find<std::remove_pointer_t<decltype(field.Get())>>(), node);
    } else if constexpr (std::is_same_v<T, const Sprite*>) {
      field = &SpriteAt(value);
    } else if constexpr (kHasBind<T>) {
      Fields inner(Mode::Load, component_);
      inner.LoadWith(value, [&] { field.Bind(inner); });
    } else if constexpr (Dictionary<T>) {
      field.clear();
      for (const auto& [key, member] : value.Members()) Read(member, field[key]);
    } else if constexpr (List<T>) {
      field.clear();
      for (const Json& item : value.Items()) Read(item, field.emplace_back());
    } else {
      ReadJson(value, field);
    }
  }

  /// Points the handles in a freshly copied field at the copy's own nodes and components.
  template <class T>
  void Redirect(T& field) {
    if constexpr (kIsRef<T>) {
      field = static_cast<decltype(field.Get())>(Twin(field.Get()));
    } else if constexpr (kHasBind<T>) {
      Fields inner(Mode::Collect, component_);
      field.Bind(inner);
      inner.BeginCopy(*twins_);
      field.Bind(inner);
    } else if constexpr (Dictionary<T>) {
      for (auto& [key, member] : field) Redirect(member);
    } else if constexpr (List<T>) {
      for (auto& item : field) Redirect(item);
    }
  }

  template <class T>
  static T& Require(T* found, const Node& node) {
    if (!found) throw DataError(node.Name() + " lacks the component that is wanted here");
    return *found;
  }

  using Twins = std::unordered_map<const Object*, Object*>;

  void LoadWith(const Json& values, const std::function<void()>& bind);
  void Take(std::string_view name, bool required, const std::function<void(const Json&)>& read);
  void BeginCopy(const Twins& twins);
  std::vector<Node*> Connected(std::string_view name);
  Node& NodeAt(const Json& path) const;
  static const Sprite& SpriteAt(const Json& path);
  Object* Twin(Object* original) const;

  Mode mode_;
  Component& component_;
  std::vector<std::pair<std::string, Json>> untaken_;
  std::vector<const void*> originals_;
  size_t next_ = 0;
  size_t nextConnection_ = 0;
  const Twins* twins_ = nullptr;
};

}  // namespace twinpath
