/*
 * Declares the state of a single request and the steps by which `HttpClient` drives it. curl
 * reports into the object through the static `Forward` and `Of`, which recover it from a stored
 * pointer, so it must stay at one address while the handle lives. Once `HasEnded` is true,
 * `response_` is complete and the client calls `Reply` once.
 */
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/PartialFile.h"

namespace twinpath {

/// One request of an `HttpClient`, from its first address through its redirects to its reply.
class HttpTransfer {
 public:
  // The transfer may already have ended when this returns, for example over a refused address.
  HttpTransfer(CURLM* multi, HttpRequest request, Callback<const HttpResponse&> onReply,
               const std::string& trusted);
  ~HttpTransfer();

  static HttpTransfer& Of(CURL* easy);

  // False once the callback's owner is gone; the client then drops the transfer without a reply.
  bool IsWanted() const { return static_cast<bool>(onReply_); }
  bool HasEnded() const { return ended_; }

  /// curl has finished with the current address.
  void OnDone(CURLcode result);
  void CheckTime();
  void Abort() { End(HttpOutcome::Aborted); }

  void ReportProgress();
  void Reply() const { onReply_(response_); }

 private:
  using Clock = std::chrono::steady_clock;

  // curl reads the value from a variadic call without conversion, so callers must pass the exact
  // type, such as `1L` rather than `1`.
  template <class Value>
  void SetOption(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  template <class Value>
  Value Info(CURLINFO info) const {
    // Stays zero or null when curl has no answer.
    Value value{};
    curl_easy_getinfo(easy_.get(), info, &value);
    return value;
  }

  /// Lets curl call a member with each piece that arrives. Returning false ends the transfer.
  template <bool (HttpTransfer::*Receive)(std::string_view)>
  static size_t Forward(char* bytes, size_t, size_t count, void* self) {
    // curl takes a returned count other than the one it passed as a failed write.
    return (static_cast<HttpTransfer*>(self)->*Receive)({bytes, count}) ? count : 0;
  }

  void Configure();
  void Trust(std::string certificate);
  bool AddHeaders();
  void Start(const std::string& url);
  void Redirect(const std::string& url);
  bool ReceiveHeader(std::string_view line);
  bool ReceiveBody(std::string_view bytes);
  bool GoesToFile() const { return !request_.saveTo.empty() && response_.HasSuccessStatus(); }
  PartialFile& File();
  void End(HttpOutcome outcome);
  void EndWithError(std::string error);

  CURLM* multi_;
  HttpRequest request_;
  Callback<const HttpResponse&> onReply_;
  HttpResponse response_;
  // Declared before `easy_` and so destroyed after it, since curl uses this list without copying
  // it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::optional<PartialFile> file_;
  Clock::time_point started_ = Clock::now();
  Clock::time_point lastProgress_ = started_;
  std::uint64_t received_ = 0;
  std::uint64_t reported_ = 0;
  int redirects_ = 0;
  bool onlyLoopbackSoFar_ = true;
  bool ended_ = false;
};

}  // namespace twinpath
