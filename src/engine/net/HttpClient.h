#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace twinpath {

class HttpTransfer;

/// Runs HTTP requests beside the frames, on the main thread. Addresses must be HTTPS with a valid
/// certificate, also after a redirect; plain HTTP is for this machine only. It costs nothing until the first
/// request.
class HttpClient {
 public:
  using RequestId = int;

  HttpClient();
  /// Drops the open requests without a reply.
  ~HttpClient();

  /// `onReply` runs once, from a later `Poll`, however the request ends. When its owner goes first, the
  /// request is dropped.
  RequestId Send(HttpRequest request, Callback<const HttpResponse&> onReply);
  /// Ends a request that has not been answered yet as `Aborted`.
  void Cancel(RequestId id);

  /// Moves the requests on and runs their callbacks. Call it once a frame; it never blocks.
  void Poll();
  bool Busy() const { return !transfers_.empty(); }
  /// Blocks until there may be work for `Poll`, for at most the given time.
  void Wait(int milliseconds);
  /// Polls until all requests are answered, for at most the given time: for last words before quitting.
  void Drain(int milliseconds);

  /// Makes later requests trust this certificate (PEM) in place of the system's.
  void TrustOnly(std::string certificate) { trusted_ = std::move(certificate); }

 private:
  void Deliver(RequestId id);

  std::shared_ptr<void> multi_;
  std::map<RequestId, std::unique_ptr<HttpTransfer>> transfers_;
  RequestId lastId_ = 0;
  std::string trusted_;
};

}  // namespace twinpath
