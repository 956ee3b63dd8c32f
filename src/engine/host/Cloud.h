#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/data/Json.h"

namespace twinpath {

/// A signed-in player, as the account service reports them.
struct CloudAccount {
  std::string uid, name, email, photoUrl, providerid, userid;
};

/// The account service and the document database. A user has one JSON document in each collection.
/// A completion may run at once or in a later frame, but it always runs.
class Cloud {
 public:
  enum class ReadResult { Found, NoDocument, Failed };

  virtual ~Cloud() = default;

  virtual std::optional<CloudAccount> Account() const = 0;
  /// `provider` is "facebook", "google" or "apple".
  virtual void SignIn(std::string_view provider, Callback<bool> done) = 0;
  virtual void SignOut() = 0;

  virtual void Read(std::string_view collection, std::string_view uid,
                    Callback<ReadResult, const std::string&> done) = 0;
  virtual void Write(std::string_view collection, std::string_view uid, std::string_view document,
                     Callback<bool> done) = 0;
  /// `fields` maps dotted paths to their new values; null removes a field.
  virtual void Update(std::string_view collection, std::string_view uid, const Json& fields,
                      Callback<bool> done) = 0;
};

}  // namespace twinpath
