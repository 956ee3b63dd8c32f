#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twinpath {

/// What the identity check knows of the player.
struct IdentityData {
  bool isVerify = false;
  bool isAdult = false;
  std::string realName;
  std::string identityCard;
  /// The seconds that a minor has played on the day `dayOfYear`.
  float todayGameTime = 0;
  int dayOfYear = 0;
  int64_t userId = 0;
  /// The person's id at the identity service, or "local_pi" after a check on the device only.
  std::optional<std::string> pi;

  void Describe(auto&& field) {
    field("isVerify", isVerify);
    field("isAdult", isAdult);
    field("realName", realName);
    field("identityCard", identityCard);
    field("todayGameTime", todayGameTime);
    field("dayOfYear", dayOfYear);
    field("userId", userId);
    field("pi", pi);
  }
};

/// Keeps the `IdentityData` in the key-value store, with the name and the number sealed by the host. Every
/// setter saves. A record is verified only while it holds a name and a number.
class DBIdentity {
 public:
  static constexpr std::string_view KEY = "KEY_DBIdentity";

  static DBIdentity& I();
  /// Reads the record, and starts the play time afresh when it is another day's.
  DBIdentity();

  const IdentityData& data() const { return data_; }

  void setVerify(bool isVerify, std::optional<std::string> pi);
  /// Whether the host can seal the name and the number, so that `setNameAndCard` will keep them. Their
  /// sealed texts are kept for it.
  bool canKeep(const std::string& realName, const std::string& card) const;
  /// Gives whether the number is an adult's; nothing when the host cannot seal them, and then nothing is
  /// kept.
  std::optional<bool> setNameAndCard(std::string realName, std::string card);
  void setAge(int age);
  void addTodayGameTime(float seconds);
  void setUserId(int64_t id);

 private:
  /// The last text sealed for a field, which is stored again as long as the field holds it.
  struct Sealing {
    std::string plain;
    std::string sealed;
  };

  void Save() const;
  /// Empty when the host cannot seal it.
  static const std::string& Sealed(const std::string& plain, Sealing& last);

  IdentityData data_;
  mutable Sealing name_;
  mutable Sealing card_;
};

}  // namespace twinpath
