#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/data/Json.h"

/// Plain data to and from JSON. A struct takes part by listing its fields once:
///
///   void Describe(auto&& field) { field("id", id); field("rew", rew); }
///
/// Reading leaves a field alone when its member is missing or null, and passes over unknown members.
namespace twinpath {

template <class T>
concept Described = requires(T value) {
  value.Describe([](std::string_view, auto&) {});
};
template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};
template <class T>
concept List = !std::same_as<T, std::string> && !Dictionary<T> && requires(T list) {
  list.emplace_back();
};
/// `std::optional` or `std::shared_ptr`.
template <class T>
concept Nullable = requires(T value) {
  value.reset(), *value;
};

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Json& value);
/// `[x, y]`, or one number for both.
void ReadJson(const Json& json, Vec2& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadJson(const Json& json, Color& value);
/// `[left, top, right, bottom]`, or one number for all.
void ReadJson(const Json& json, Insets& value);
/// `[x, y, width, height]`.
void ReadJson(const Json& json, Rect& value);

template <class T>
void ReadJson(const Json& json, T& value) {
  if constexpr (std::is_enum_v<T>) {
    const std::optional<T> member = json.IsString() ? MemberNamed<T>(json.AsString()) : T(json.AsInt());
    if (!member || NameOf(*member).empty()) throw DataError(json.Dump() + " is not one of the choices");
    value = *member;
  } else if constexpr (Described<T>) {
    if (!json.IsObject()) throw DataError("expected an object");
    value.Describe([&json](std::string_view name, auto& field) {
      if (const Json member = json[name]; !member.IsNull()) ReadJson(member, field);
    });
  } else if constexpr (Dictionary<T>) {
    value.clear();
    for (const auto& [key, member] : json.Members()) ReadJson(member, value[key]);
  } else if constexpr (List<T>) {
    value.clear();
    for (const Json& item : json.Items()) ReadJson(item, value.emplace_back());
  } else if constexpr (requires { value.emplace(); }) {
    ReadJson(json, value.emplace());
  } else {
    auto pointee = std::make_shared<std::remove_const_t<typename T::element_type>>();
    ReadJson(json, *pointee);
    value = std::move(pointee);
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (Described<T>) {
    Json object = Json::Object();
    // One `Describe` serves reading and writing, so it cannot be const; this visitor changes nothing.
    const_cast<T&>(value).Describe(
        [&object](std::string_view name, auto& field) { object.Set(name, ToJson(field)); });
    return object;
  } else if constexpr (Dictionary<T>) {
    Json object = Json::Object();
    for (const auto& [key, member] : value) object.Set(key, ToJson(member));
    return object;
  } else if constexpr (List<T>) {
    Json array = Json::Array();
    for (const auto& item : value) array.Push(ToJson(item));
    return array;
  } else if constexpr (Nullable<T>) {
    return value ? ToJson(*value) : Json();
  } else {
    return Json(value);
  }
}

}  // namespace twinpath
