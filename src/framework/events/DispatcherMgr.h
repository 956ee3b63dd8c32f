#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/events/Events.h"
#include "framework/events/Listener.h"

/// The event bus. Listeners die with their owner, and every screen switch forgets them all.
///
///   DispatcherMgr::On(Events::kPauseGame, this, &GameMain::PauseGame);
///   DispatcherMgr::Once(Events::kTutorialsTouchSlot, this, [this] { Next(); });
///   DispatcherMgr::Emit(Events::kPauseGame, true);
namespace twinpath::DispatcherMgr {

/// Adds a lasting listener, unless an equal one is there.
void On(std::string_view key, Listener listener);
/// Adds a listener for one emit, even when an equal one is there.
void Once(std::string_view key, Listener listener);
/// Removes one lasting listener, or all of the name. One-shot listeners stay.
void Off(std::string_view key, const Listener& listener);
void Off(std::string_view key);
/// Forgets all listeners and request handlers.
void Clear();

template <class Owner, class Function>
void On(std::string_view key, Owner* owner, Function function) {
  On(key, Listener(owner, std::move(function)));
}

template <class Owner, class Function>
void Once(std::string_view key, Owner* owner, Function function) {
  Once(key, Listener(owner, std::move(function)));
}

template <class Owner, class Method>
requires std::is_member_function_pointer_v<Method>
void Off(std::string_view key, Owner* owner, Method method) { Off(key, Listener(owner, method)); }

void EmitArguments(std::string key, std::span<const EventArgument> arguments);

/// Runs the one-shot listeners and then the lasting ones, the newest of each first. Those with another number
/// of parameters are passed over; the types must match exactly.
template <class... Args>
void Emit(std::string_view key, Args&&... args) {
  [key](EventArgument::Held<Args>... values) {
    EmitArguments(std::string(key), std::array<EventArgument, sizeof...(Args)>{EventArgument(&values)...});
  }(static_cast<EventArgument::Held<Args>>(args)...);
}

// Requests: one handler for a name, whose answer goes back to the caller.

/// The first handler of a name wins.
void OnB(std::string_view key, const Object* owner, std::function<std::any(const std::any&)> handler);
std::any Request(std::string_view key, const std::any& value);

template <class Result>
std::optional<Result> EmitB(std::string_view key, const std::any& value) {
  const std::any answer = Request(key, value);
  return answer.has_value() ? std::optional(std::any_cast<Result>(answer)) : std::nullopt;
}

// Actions that the root component runs every frame. They outlast screen switches.

/// Gives the key that it chose.
std::string OnM(Callback<> action);
void OnM(std::string_view key, Callback<> action);
std::string OnceM(Callback<> action);
void OffM(std::string_view key);
bool IsHaveM();
void EmitToMain();

}  // namespace twinpath::DispatcherMgr
