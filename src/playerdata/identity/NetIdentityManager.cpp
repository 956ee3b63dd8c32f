/*
 * Sends two kinds of request to the identity service: one asks whether a name and number belong
 * together, the other reports a login event. Both go through `Post` to the same address and are
 * told apart by the `action` header. The first takes its person from the arguments and hands the
 * outcome to a callback; the second takes the player from `DBIdentity`, so that record must be up
 * to date beforehand, and its reply is merely logged.
 */
#include "playerdata/identity/NetIdentityManager.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cmath>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/data/Serial.h"
#include "engine/host/Host.h"
#include "framework/logging/MDebug.h"
#include "playerdata/GameSettings.h"
#include "playerdata/cloud/GGameConfig.h"
#include "playerdata/identity/DBIdentity.h"
#include "playerdata/identity/IdentityDataManager.h"
#include "playerdata/update/HttpCall.h"

namespace twinpath::NetIdentityManager {
namespace {

constexpr int kSuccessCode = 0;
constexpr int kBelongTogether = 1;
/// The player waits behind an overlay, so a reply that only trickles in must not hold them for ever.
constexpr double kTimeoutSeconds = 30;

struct IdentityRecieveData_child {
  int result = 0;
  std::optional<std::string> pi;

  void Describe(auto&& field) {
    field("result", result);
    field("pi", pi);
  }
};

/// The service's reply to either request.
struct IdentityRecieveData {
  int code = kSuccessCode;
  std::string message;
  std::optional<IdentityRecieveData_child> data;

  void Describe(auto&& field) {
    field("code", code);
    field("message", message);
    field("data", data);
  }
};

/// The parser's message is dropped: it quotes the reply, which may repeat the name or the number.
std::optional<IdentityRecieveData> ReadReply(const HttpResponse& response) {
  // A malformed reply becomes an empty result here, so callers handle it without catching
  // anything.
  try {
    return FromJson<IdentityRecieveData>(Json::Parse(response.body));
  } catch (const DataError&) {
    return std::nullopt;
  }
}

Json IdentitySendData(const std::string& name, const std::string& card) {
  const HostInfo& device = App().GetHost().Info();
  const std::string& bizId = Settings().bizId;
  const int64_t userId = IdentityDataManager::getUserId(device.deviceId);
  // `ai` is the MD5 of package id, `bizId` and user id joined without separators: "a.b", "c" and 7
  // give the digest of "a.bc7".
  return Json::Object({{"userId", userId},
                       {"realName", name},
                       {"identityCard", card},
                       {"bizId", bizId},
                       {"ai", getMd5(fmt::format("{}{}{}", device.packageId, bizId, userId))}});
}

Json IdentityLoginSendData(bool isOnline) {
  const IdentityData& player = DBIdentity::I().data();
  // `bt` is 1 for coming and 0 for going. The service takes a list of events, and this list holds
  // just one.
  const Json event = Json::Object({{"bizId", Settings().bizId},
                                   {"si", std::to_string(player.userId)},
                                   {"bt", isOnline ? 1 : 0},
                                   {"ot", GetTimeStamp()},
                                   {"ct", 0},
                                   {"di", App().GetHost().Info().deviceId},
                                   {"pi", ToJson(player.pi)}});
  return Json::Object({{"eventData", Json::Array().Push(event)}});
}

void Post(const std::string& action, const Json& body, const HttpReply& onReply) {
  HttpCall call = HttpManager::Post(Settings().identityServer + "/api/identity", onReply);
  call.request.headers = {
      {"Content-Type", "application/json"}, {"platformServerId", "identity"}, {"action", action}};
  call.request.body = body.Dump();
  // The size limit and the timeout bound the reply in both length and time.
  call.request.maxBytes = HttpCall::kShortReplyBytes;
  call.request.timeout = kTimeoutSeconds;
  call.Send();
}

void LogLoginReply(const HttpResponse* response) {
  // Without a response there is nothing to read; a failed upload has no effect on the player.
  if (!response) return;
  MDebug::Log(response->body);
  const std::optional<IdentityRecieveData> info = ReadReply(*response);
  if (!info) return MDebug::LogError("LoginUpload: the reply cannot be read");
  MDebug::Log(fmt::format("info.code: {0} LoginUpload succ: {1}", info->code, info->message));
}

}  // namespace

// Both conditions are needed, as `Post` builds its address from the server setting.
bool IsInUse() { return GGameConfig::isIdentityNetVerify() && !Settings().identityServer.empty(); }

void Verify(const std::string& name, const std::string& card, VerifyCallback cb_finish) {
  if (name.empty() || card.empty()) {
    MDebug::LogError("Verify: there is no name or number to send");
    // This path answers at once, before `Verify` returns, so callers must have their waiting state
    // ready.
    return cb_finish(false, std::nullopt);
  }
  // The callback is captured by value, because the reply comes after `Verify` has returned.
  const auto onReply = [cb_finish](const HttpResponse* response) {
    const std::optional<IdentityRecieveData> info = response ? ReadReply(*response) : std::nullopt;
    // Any reply with data counts as an answer, even a refusal. Code 0 with result 1 gives true;
    // code 0 with result 2 gives false, and `pi` is still passed on.
    if (info && info->data) {
      return cb_finish(info->code == kSuccessCode && info->data->result == kBelongTogether, info->data->pi);
    }
    MDebug::LogError(response ? "Verify: the reply cannot be read, or has no data" : "resp == null");
    cb_finish(false, std::nullopt);
  };
  Post("nppaAuthentication", IdentitySendData(name, card), {cb_finish.Owner(), onReply});
}

void LoginUpload(bool isOnline) {
  // The reply belongs to the whole run, not to a dialog, which may close right after this call.
  Post("loginEventUpload", IdentityLoginSendData(isOnline), {WholeRun(), LogLoginReply});
}

// Rounds to the nearest second, so 10.6 becomes 11.
int64_t GetTimeStamp() { return std::llround(DateTime::Now().SecondsSince(DateTime(1970, 1, 1))); }

std::string getMd5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // The format applies to each byte and pads it to two digits, so 0x0a gives "0a" and the result
  // has 32 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace twinpath::NetIdentityManager
