/*
 * Keeps the whole store in memory, beside a set of the keys whose rows on disk are out of date.
 * Reads use the map alone; writes change the map and mark the key, and Commit hands both to the
 * SaveFile once any wait after a failure is over. Troubles met on the way gather in told_ until
 * TakeTrouble hands them out.
 */
#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/store/SaveFile.h"

namespace twinpath {

// The file and its lock must exist before Load runs, so file_ has to stay declared ahead of
// values_.
KeyValueStore::KeyValueStore(const std::filesystem::path& file)
    : file_(std::make_unique<SaveFile>(file)), values_(file_->Load()) {
  // The game's clock starts with its store.
  if (!file_->IsSound()) Save(0);
}

// Infinity passes the test in Commit whatever NextCommit returns.
KeyValueStore::~KeyValueStore() { Commit(std::numeric_limits<double>::infinity()); }

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

bool KeyValueStore::Has(std::string_view key) const { return values_.contains(key); }

std::vector<std::string> KeyValueStore::Keys() const {
  const auto keys = std::views::keys(values_);
  return {keys.begin(), keys.end()};
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // std::get_if turns a null pointer into null, so a missing key needs no check of its own.
  // Nothing is converted: a stored float 3 gives the fallback here.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
  // The type counts too: replacing int 1 by float 1 is a change.
  if (const Value* old = Find(key); old && *old == value) return;
  unsaved_.emplace(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::Delete(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  // Copied before the erase, since `key` may be a view of the entry's own name.
  unsaved_.emplace(key);
  values_.erase(entry);
}

void KeyValueStore::DeleteAll() {
  for (const auto& [key, value] : values_) unsaved_.insert(key);
  values_.clear();
}

bool KeyValueStore::HasUnsaved() const { return !unsaved_.empty() || !file_->IsSound(); }

void KeyValueStore::Commit(double now) {
  // Frame lengths sum to a hair less than the time waited for.
  constexpr double kSlack = 1e-5;
  // With a retry due at 12, a time of 11.999995 passes.
  if (now + kSlack >= NextCommit()) Save(now);
}

double KeyValueStore::NextCommit() const {
  return HasUnsaved() ? retryAt_ : std::numeric_limits<double>::infinity();
}

std::optional<KeyValueStore::Trouble> KeyValueStore::TakeTrouble() {
  for (auto& [trouble, told] : told_) {
    if (!std::exchange(told, true)) return trouble;
  }
  return std::nullopt;
}

bool KeyValueStore::HasTroubleToTell() const {
  return std::ranges::any_of(told_, [](const auto& trouble) { return !trouble.second; });
}

void KeyValueStore::Save(double now) {
  if (file_->Save(values_, unsaved_)) {
    // Cleared only on success, so that a failed save's keys go into the next attempt.
    unsaved_.clear();
    retryAt_ = kNoWait;
  } else {
    told_.try_emplace(Trouble::CannotSave, false);
    retryAt_ = now + kRetrySeconds;
  }
  // Asked after a success too, because a damaged file may just have been replaced.
  if (file_->MetDamage()) told_.try_emplace(Trouble::DamagedSave, false);
}

}  // namespace twinpath
