#include "playerdata/identity/DBIdentity.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/host/Vault.h"
#include "framework/logging/MDebug.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/identity/IdentityDataManager.h"

namespace twinpath {
namespace {

constexpr std::string_view kSealedMark = "sealed:";

/// What cannot be sealed is not stored.
std::string Seal(const std::string& plain) {
  if (plain.empty()) return {};
  const std::optional<std::string> sealed = App().GetHost().Service<Vault>().Seal(plain);
  return sealed ? std::string(kSealedMark) + *sealed : "";
}

/// An older record holds its values in the clear. What cannot be unsealed reads as empty.
std::string Unsealed(const std::string& stored) {
  if (!stored.starts_with(kSealedMark)) return stored;
  return App().GetHost().Service<Vault>().Unseal(stored.substr(kSealedMark.size())).value_or("");
}

int DayOfYear(DateTime date) { return date.DaysSince(DateTime(date.Year(), 1, 1)) + 1; }

}  // namespace

DBIdentity& DBIdentity::I() { return RunScoped<DBIdentity>(); }

DBIdentity::DBIdentity() {
  try {
    data_ = StorageMgr::GetObject<IdentityData>(KEY, "{}");
  } catch (const DataError&) {
    // The parser's own message quotes the text, which may be a name or a number.
    MDebug::LogError("DBIdentity error: the stored record cannot be read");
  }
  data_.realName = Unsealed(data_.realName);
  data_.identityCard = Unsealed(data_.identityCard);
  // A name and number that no longer open leave nothing that was verified, and nothing to verify again.
  if (data_.realName.empty() || data_.identityCard.empty()) data_.isVerify = false;
  if (const int today = DayOfYear(DateTime::Today()); data_.dayOfYear != today) {
    data_.dayOfYear = today;
    data_.todayGameTime = 0;
  }
  Save();  // also on the same day, so that an older record is sealed
}

void DBIdentity::setVerify(bool isVerify, std::optional<std::string> pi) {
  data_.isVerify = isVerify;
  data_.pi = std::move(pi);
  Save();
}

bool DBIdentity::canKeep(const std::string& realName, const std::string& card) const {
  if (!Sealed(realName, name_).empty() && !Sealed(card, card_).empty()) return true;
  MDebug::LogError("DBIdentity: the name and number cannot be sealed, and are not kept");
  return false;
}

std::optional<bool> DBIdentity::setNameAndCard(std::string realName, std::string card) {
  if (!canKeep(realName, card)) return std::nullopt;
  data_.isAdult = IdentityDataManager::checkAdult(card, DateTime::Today());
  data_.realName = std::move(realName);
  data_.identityCard = std::move(card);
  Save();
  return data_.isAdult;
}

void DBIdentity::setAge(int age) {
  data_.isAdult = age >= IdentityDataManager::kAdultAge;
  Save();
}

void DBIdentity::addTodayGameTime(float seconds) {
  data_.todayGameTime += seconds;
  Save();
}

void DBIdentity::setUserId(int64_t id) {
  data_.userId = id;
  Save();
}

void DBIdentity::Save() const {
  IdentityData stored = data_;
  stored.realName = Sealed(data_.realName, name_);
  stored.identityCard = Sealed(data_.identityCard, card_);
  StorageMgr::SetObject(KEY, stored, false);
}

const std::string& DBIdentity::Sealed(const std::string& plain, Sealing& last) {
  if (plain != last.plain || last.sealed.empty()) last = {.plain = plain, .sealed = Seal(plain)};
  return last.sealed;
}

}  // namespace twinpath
