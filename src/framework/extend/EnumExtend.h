#pragma once

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/data/Json.h"

/// The members of an enum, in ascending order: `EnumExtend::_types<PropID>()`.
namespace twinpath::EnumExtend {

template <class Enum>
std::vector<Enum> _types(Enum = {}) {
  return MembersOf<Enum>();
}

template <class Enum>
std::vector<int> _values(Enum = {}) {
  std::vector<int> values;
  for (Enum member : MembersOf<Enum>()) values.push_back(static_cast<int>(member));
  return values;
}

/// The member with exactly this name. Throws `DataError` when there is none.
template <class Enum>
Enum _type(std::string_view name) {
  if (const auto member = MemberNamed<Enum>(name)) return *member;
  throw DataError(std::string(name) + " is not one of the choices");
}

template <class Enum>
int _length(Enum = {}) {
  return std::ssize(MembersOf<Enum>());
}

}  // namespace twinpath::EnumExtend
