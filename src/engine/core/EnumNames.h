#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of the members of an `enum class` whose values lie between 0 and 31. Stored keys, events and
/// layouts use them, so renaming a member changes those too.
namespace twinpath {
namespace detail {

constexpr int kEnumRange = 32;

/// The compiler's signature of this function ends in "value = Enum::Member]", or in a cast for a non-member.
template <auto value>
constexpr auto MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto kMemberNames = []<int... value>(std::integer_sequence<int, value...>) {
  return std::array{MemberName<static_cast<Enum>(value)>()...};
}
(std::make_integer_sequence<int, kEnumRange>());

}  // namespace detail

/// The member's name; empty when no member has that value.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view NameOf(Enum value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < detail::kEnumRange ? detail::kMemberNames<Enum>[index] : std::string_view();
}

/// Every member, in ascending order.
template <class Enum>
std::vector<Enum> MembersOf() {
  std::vector<Enum> members;
  for (int value = 0; value < detail::kEnumRange; ++value) {
    if (!detail::kMemberNames<Enum>[value].empty()) members.push_back(static_cast<Enum>(value));
  }
  return members;
}

template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name) {
  for (Enum member : MembersOf<Enum>()) {
    if (NameOf(member) == name) return member;
  }
  return std::nullopt;
}

}  // namespace twinpath
