#pragma once

#include <string>

namespace twinpath {

/// The settings that the game is built or started with; the player does not change them in play.
/// An empty address means that nothing is contacted.
struct GameSettings {
  bool needCheckUpdate = false;
  bool needIdentityVerify = false;
  bool isIdentityNetVerify = false;
  bool useChannelSdk = false;

  // Base addresses.
  std::string configServer;
  std::string versionServer;
  std::string identityServer;

  /// The game's id at the identity service.
  std::string bizId;
  std::string feedbackMail;
  std::string policyUrl;
  std::string storeHost;
  /// The store's offers are granted after a confirmation, and nothing is charged.
  bool testPurchases = true;

  void Describe(auto&& field) {
    field("needCheckUpdate", needCheckUpdate);
    field("needIdentityVerify", needIdentityVerify);
    field("isIdentityNetVerify", isIdentityNetVerify);
    field("useChannelSdk", useChannelSdk);
    field("configServer", configServer);
    field("versionServer", versionServer);
    field("identityServer", identityServer);
    field("bizId", bizId);
    field("feedbackMail", feedbackMail);
    field("policyUrl", policyUrl);
    field("storeHost", storeHost);
    field("testPurchases", testPurchases);
  }
};

/// The host's settings. One of the wrong type is logged and keeps its default.
const GameSettings& Settings();

}  // namespace twinpath
