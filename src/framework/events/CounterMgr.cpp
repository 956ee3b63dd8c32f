/*
 * Keeps counted latches in a map by name and runs a latch's action when its count is found to be
 * 0. Unnamed latches get a running number as their name, and Resolve turns an empty key into the
 * latest of these. The count moves only through Add and Del, while Finish tests it without
 * changing it.
 */
#include "framework/events/CounterMgr.h"

#include <map>

#include "engine/core/RunScoped.h"

namespace twinpath::CounterMgr {
namespace {

struct StructCounterOne {
  Callback<> func;
  int count = 0;
  bool destroy = false;
};

struct State {
  std::map<std::string, StructCounterOne, std::less<>> stream;
  int sign = 0;
};

std::string Resolve(std::string_view key) {
  return key.empty() ? std::to_string(RunScoped<State>().sign) : std::string(key);
}

StructCounterOne* Find(std::string_view key) {
  auto& latches = RunScoped<State>().stream;
  const auto found = latches.find(key);
  return found == latches.end() ? nullptr : &found->second;
}

}  // namespace

std::string Create(Callback<> action, std::string_view key, bool destroy) {
  // The number must go up before the key is resolved, so that the first two unnamed latches become
  // "1" and "2" and do not replace each other.
  if (key.empty()) ++RunScoped<State>().sign;
  const std::string name = Resolve(key);
  RunScoped<State>().stream[name] = {std::move(action), 0, destroy};
  return name;
}

void Init(std::string_view key) {
  if (StructCounterOne* latch = Find(key)) latch->count = 0;
}

void Add(std::string_view key) {
  if (StructCounterOne* latch = Find(Resolve(key))) ++latch->count;
}

void Del(std::string_view key) {
  const std::string name = Resolve(key);
  StructCounterOne* latch = Find(name);
  // Only reaching exactly 0 completes: a Del without an Add leaves -1 and runs nothing.
  if (!latch || --latch->count != 0) return;
  // The copy keeps the action alive after the latch is removed. Removing it first lets the action
  // create a latch of the same name that stays.
  const StructCounterOne completed = *latch;
  if (completed.destroy) Clear(name);
  completed.func();
}

bool Finish(std::string_view key) {
  const std::string name = Resolve(key);
  const StructCounterOne* latch = Find(name);
  if (!latch || latch->count != 0) return false;
  latch->func();
  // The action may have removed the latch, or made it anew.
  if (latch = Find(name); latch && latch->destroy) Clear(name);
  return true;
}

int Count(std::string_view key) {
  const StructCounterOne* latch = Find(Resolve(key));
  return latch ? latch->count : 0;
}

void Clear(std::string_view key) {
  auto& latches = RunScoped<State>().stream;
  if (key.empty()) return latches.clear();
  latches.erase(std::string(key));
}

}  // namespace twinpath::CounterMgr
