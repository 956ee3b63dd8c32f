/*
 * Maps the names of component types to the functions that make them.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace twinpath {

/// The components that layouts may name.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    // `emplace` leaves the first maker in place and reports a name already taken.
    Check(makers_.emplace(std::move(name), &Node::Make<T>).second, "two components have the same name");
  }

  Node::ComponentMaker Find(std::string_view name) const {
    const auto found = makers_.find(name);
    return found == makers_.end() ? nullptr : found->second;
  }

 private:
  // `std::less<>` lets `Find` search by a `string_view` without building a string.
  std::map<std::string, Node::ComponentMaker, std::less<>> makers_;
};

/// Adds the engine's own.
void AddEngineComponents(ComponentRegistry& registry);

}  // namespace twinpath
