#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Cloud.h"
#include "support/InstallService.h"

namespace twinpath {

/// A cloud with one account, whose documents are kept in memory. It answers at once.
class MemoryCloud final : public Cloud {
 public:
  /// Call it before the game is launched. It lasts as long as `options`, across restarts.
  static MemoryCloud& Install(DriverOptions& options) { return InstallService<Cloud, MemoryCloud>(options); }

  CloudAccount account{"uid-1", "Robin", "robin@example.com", "", "google", "g-1"};
  bool signedIn = false;
  /// When false, every request fails.
  bool reachable = true;
  /// When false, only reads do.
  bool readable = true;
  /// By collection.
  std::map<std::string, Json> documents;
  /// The field map of each update.
  std::vector<Json> updates;

  std::optional<CloudAccount> Account() const override {
    return signedIn ? std::optional(account) : std::nullopt;
  }
  void SignIn(std::string_view, Callback<bool> done) override { done(signedIn = reachable); }
  void SignOut() override { signedIn = false; }

  void Read(std::string_view collection, std::string_view uid,
            Callback<ReadResult, const std::string&> done) override;
  void Write(std::string_view collection, std::string_view uid, std::string_view document,
             Callback<bool> done) override;
  void Update(std::string_view collection, std::string_view uid, const Json& fields,
              Callback<bool> done) override;

 private:
  bool Serves(std::string_view uid) const { return reachable && uid == account.uid; }
};

}  // namespace twinpath
