#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace twinpath {

/// Gets the response of a request that finished with a success status, and null after any other ending.
using HttpReply = Callback<const HttpResponse*>;

/// A request that has not been sent yet, so that its maker can still add to it.
struct HttpCall {
  /// The bound for replies that are a few lines of JSON.
  static constexpr std::uint64_t kShortReplyBytes = 128 << 10;

  HttpRequest request;
  Callback<const HttpResponse&> onEnd;

  void Send() const;
};

/// Short GET requests, for the configuration files. They write to the game's log.
namespace HTTPMgr {

HttpCall Request(const std::string& sUrl, HttpReply callback);

}  // namespace HTTPMgr

/// Requests of any method, for the identity service. They write to the engine's log, but never a body: a
/// server's complaint may quote the personal data that it was sent.
namespace HttpManager {

HttpCall Request(const std::string& url, HttpMethod method, bool isKeepAlive, bool disableCache,
                 HttpReply callback);
inline HttpCall Post(const std::string& url, HttpReply callback) {
  return Request(url, HttpMethod::Post, true, true, std::move(callback));
}
inline HttpCall Get(const std::string& url, HttpReply callback) {
  return Request(url, HttpMethod::Get, false, true, std::move(callback));
}

}  // namespace HttpManager
}  // namespace twinpath
