/*
 * Holds the tables of the event bus: lasting listeners, one-shot listeners, request handlers and
 * per-frame actions, each looked up by name. Emits walk copies, so that listeners may add or
 * remove others while they run. Removing a lasting listener only marks its entry, and Living
 * erases marked and ownerless entries the next time that name is looked up. Requests have a single
 * handler and return its answer, while the per-frame actions run from EmitToMain and are untouched
 * by Clear.
 */
#include "framework/events/DispatcherMgr.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/core/RunScoped.h"

namespace twinpath::DispatcherMgr {
namespace {

/// An emit walks its own copy of a list, since listeners change the lists; the mark tells it whom to skip.
struct Entry {
  Listener listener;
  // The entry is shared between the table and the copies, so a mark set during an emit is seen by
  // the emit that is under way.
  bool spent = false;
};
using Entries = std::vector<std::shared_ptr<Entry>>;

struct Handler {
  Ref<const Object> owner;
  std::function<std::any(const std::any&)> answer;
};

template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct State {
  Table<Entries> methods;
  Table<Entries> methods_once;
  Table<Handler> methodsback;
  Table<Callback<>> mfuncs;
  int auto_increment = 0;
};

State& Tables() { return RunScoped<State>(); }

/// A copy of those listeners of the name that can still run. The others are dropped on the way.
Entries Living(Table<Entries>& table, std::string_view key) {
  const auto found = table.find(key);
  if (found == table.end()) return {};
  std::erase_if(found->second, [](const auto& entry) { return entry->spent || !entry->listener.IsAlive(); });
  if (!found->second.empty()) return found->second;
  table.erase(found);
  return {};
}

void Append(Table<Entries>& table, std::string_view key, Listener listener) {
  table[std::string(key)].push_back(std::make_shared<Entry>(Entry{std::move(listener)}));
}

// The pointer outlives the copied list because the table still shares the entry.
Entry* FindLasting(std::string_view key, const Listener& listener) {
  for (const auto& entry : Living(Tables().methods, key)) {
    if (entry->listener == listener) return entry.get();
  }
  return nullptr;
}

std::string NextActionKey() { return "func" + std::to_string(Tables().auto_increment++); }

}  // namespace

void On(std::string_view key, Listener listener) {
  if (!FindLasting(key, listener)) Append(Tables().methods, key, std::move(listener));
}

void Once(std::string_view key, Listener listener) {
  Append(Tables().methods_once, key, std::move(listener));
}

void Off(std::string_view key, const Listener& listener) {
  if (Entry* entry = FindLasting(key, listener)) entry->spent = true;
}

void Off(std::string_view key) {
  for (const auto& entry : Living(Tables().methods, key)) entry->spent = true;
}

void Clear() {
  State& state = Tables();
  // Emptying the table alone would not stop an emit that is already walking its copy; the marks
  // do.
  for (const auto& [key, entries] : state.methods) {
    for (const auto& entry : entries) entry->spent = true;
  }
  state.methods.clear();
  state.methods_once.clear();
  state.methodsback.clear();
}

void EmitArguments(std::string key, std::span<const EventArgument> arguments) {
  const Entries once = Living(Tables().methods_once, key);
  for (const auto& entry : std::views::reverse(once)) {
    // The count of arguments is tested first, so a mismatch does not use the listener up. It is
    // marked before the call, so an emit of the same name from inside it cannot run it twice.
    if (entry->listener.Takes(arguments) && !std::exchange(entry->spent, true)) entry->listener(arguments);
  }
  // This list is taken after the one-shots have run, so a lasting listener that one of them adds
  // still hears this emit. One added by a lasting listener waits for the next.
  const Entries lasting = Living(Tables().methods, key);
  for (const auto& entry : std::views::reverse(lasting)) {
    if (entry->listener.Takes(arguments) && !entry->spent) entry->listener(arguments);
  }
}

void OnB(std::string_view key, const Object* owner, std::function<std::any(const std::any&)> handler) {
  // A new name starts with an empty owner, as does one whose owner has died, and both can be taken
  // over.
  Handler& current = Tables().methodsback[std::string(key)];
  if (!current.owner) current = {owner, std::move(handler)};
}

std::any Request(std::string_view key, const std::any& value) {
  const auto found = Tables().methodsback.find(key);
  if (found == Tables().methodsback.end() || !found->second.owner) return {};
  // The copy keeps the handler intact if its own answer clears the table.
  const Handler running = found->second;
  return running.answer(value);
}

std::string OnM(Callback<> action) {
  const std::string key = NextActionKey();
  OnM(key, std::move(action));
  return key;
}

void OnM(std::string_view key, Callback<> action) { Tables().mfuncs[std::string(key)] = std::move(action); }

std::string OnceM(Callback<> action) {
  const std::string key = NextActionKey();
  OnM(key, {action.Owner(), [key, action] {
              OffM(key);
              action();
            }});
  return key;
}

void OffM(std::string_view key) { Tables().mfuncs.erase(std::string(key)); }

bool IsHaveM() { return !Tables().mfuncs.empty(); }

void EmitToMain() {
  Table<Callback<>>& actions = Tables().mfuncs;
  std::erase_if(actions, [](const auto& entry) { return !entry.second; });
  // Actions may change the table, so the walk uses a copy and looks each key up again: a removed
  // action is skipped, a replaced one runs in its new form, and a new key waits for the next call.
  // The order is that of the keys as text, so "func10" runs before "func2".
  for (const auto& [key, action] : Table<Callback<>>(actions)) {
    if (const auto current = actions.find(key); current != actions.end()) current->second();
  }
}

}  // namespace twinpath::DispatcherMgr
