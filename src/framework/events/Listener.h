#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Callback.h"

namespace twinpath {

/// One argument of an event on its way to the listeners.
class EventArgument {
 public:
  /// How an emitted `T` is held meanwhile: any text as a string, an `Object` as itself, all else as a copy.
  template <class T>
  using Held =
      std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string,
                         std::conditional_t<std::is_base_of_v<Object, std::decay_t<T>>, T&, std::decay_t<T>>>;

  template <class T>
  explicit EventArgument(T* value) : type_(&typeid(T)), value_(value) {}

  template <class Parameter>
  auto& As() const {
    using Plain = std::remove_cvref_t<Parameter>;
    using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    Check(*type_ == typeid(Value), "a listener's parameter is not of the type that was emitted");
    return *static_cast<Value*>(value_);
  }

 private:
  const std::type_info* type_;
  void* value_;
};

/// A method or a lambda that hears an event for as long as its owner exists.
class Listener {
 public:
  template <class Owner, class Class, class Result, class... Parameters>
  Listener(Owner* owner, Result (Class::*method)(Parameters...))
      : Listener(owner, [owner, method](Parameters... values) { (owner->*method)(values...); }) {
    Identify(method);
  }

  template <class Owner, class Class, class Result, class... Parameters>
  Listener(Owner* owner, Result (Class::*method)(Parameters...) const)
      : Listener(owner, [owner, method](Parameters... values) { (owner->*method)(values...); }) {
    Identify(method);
  }

  template <class Lambda>
  requires std::is_class_v<Lambda> Listener(const Object* owner, Lambda lambda) : owner_(owner) {
    Wrap(std::function(std::move(lambda)));
  }

  template <class... Parameters>
  Listener(const Callback<Parameters...>& callback) : Listener(callback.Owner(), callback) {}

  bool IsAlive() const { return static_cast<bool>(owner_); }
  bool Takes(std::span<const EventArgument> arguments) const { return arguments.size() == arity_; }
  void operator()(std::span<const EventArgument> arguments) const {
    if (IsAlive()) call_(arguments);
  }

  /// The same method of the same owner. A lambda equals nothing.
  bool operator==(const Listener& other) const {
    return isMethod_ && owner_ == other.owner_ && isMethod_(other.method_);
  }

 private:
  template <class Result, class... Parameters>
  void Wrap(std::function<Result(Parameters...)> function) {
    arity_ = sizeof...(Parameters);
    call_ = [function = std::move(function)](std::span<const EventArgument> arguments) {
      [&]<size_t... index>(std::index_sequence<index...>) {
        function(arguments[index].template As<Parameters>()...);
      }
      (std::index_sequence_for<Parameters...>());
    };
  }

  template <class Method>
  void Identify(Method method) {
    method_ = method;
    isMethod_ = [method](const std::any& other) {
      const Method* same = std::any_cast<Method>(&other);
      return same && *same == method;
    };
  }

  Ref<const Object> owner_;
  size_t arity_ = 0;
  std::function<void(std::span<const EventArgument>)> call_;
  std::any method_;
  std::function<bool(const std::any&)> isMethod_;
};

}  // namespace twinpath
