#pragma once

#include "engine/host/Cloud.h"

namespace twinpath {

/// The desktop has no account service: nobody is signed in, and every request fails at once.
class UnconnectedCloud final : public Cloud {
 public:
  std::optional<CloudAccount> Account() const override { return std::nullopt; }
  void SignIn(std::string_view, Callback<bool> done) override { done(false); }
  void SignOut() override {}

  void Read(std::string_view, std::string_view, Callback<ReadResult, const std::string&> done) override {
    done(ReadResult::Failed, "");
  }
  void Write(std::string_view, std::string_view, std::string_view, Callback<bool> done) override {
    done(false);
  }
  void Update(std::string_view, std::string_view, const Json&, Callback<bool> done) override { done(false); }
};

}  // namespace twinpath
