/*
 * Runs all requests on one curl multi handle, which the first `Send` creates. Each request is an
 * `HttpTransfer` in `transfers_`. `Poll` lets curl work, passes finished handles back to their
 * transfers, and then has `Deliver` check the time, report progress and reply. `Drain` repeats
 * this, with `Wait` in between.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/net/HttpTransfer.h"

namespace twinpath {
namespace {

/// Further requests queue, so that a long list of files cannot use up the process's descriptors.
constexpr long kMaxConnections = 32;
/// Time-outs are noticed by `Poll`, so no wait may be long.
constexpr int kLongestWaitMilliseconds = 20;

}  // namespace

HttpClient::HttpClient() = default;
// `transfers_` is declared after `multi_` and so destroyed before it, while the transfers can
// still take their handles off it.
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> onReply) {
  if (!multi_) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init(), curl_multi_cleanup);
    curl_multi_setopt(multi_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
  }
  transfers_[++lastId_] =
      std::make_unique<HttpTransfer>(multi_.get(), std::move(request), std::move(onReply), trusted_);
  return lastId_;
}

void HttpClient::Cancel(RequestId id) {
  // Only marks the transfer as ended; the entry stays until `Poll` has delivered the reply.
  if (const auto entry = transfers_.find(id); entry != transfers_.end()) entry->second->Abort();
}

void HttpClient::Poll() {
  std::erase_if(transfers_, [](const auto& entry) { return !entry.second->IsWanted(); });
  if (!Busy()) return;

  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    if (message->msg == CURLMSG_DONE) HttpTransfer::Of(message->easy_handle).OnDone(message->data.result);
  }

  // Callbacks may send and cancel requests.
  const auto ids = std::views::keys(transfers_);
  // Works on a copy of the ids, so requests sent by a callback wait for the next `Poll`.
  for (const RequestId id : std::vector<RequestId>(ids.begin(), ids.end())) Deliver(id);
}

void HttpClient::Wait(int milliseconds) {
  const auto hasEnded = [](const auto& entry) { return entry.second->HasEnded(); };
  // A transfer can end without curl, by a refused address or `Cancel`; its reply should not wait
  // for network activity.
  if (!Busy() || std::ranges::any_of(transfers_, hasEnded)) return;
  curl_multi_poll(multi_.get(), nullptr, 0, std::clamp(milliseconds, 0, kLongestWaitMilliseconds), nullptr);
}

void HttpClient::Drain(int milliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (Poll(); Busy() && std::chrono::steady_clock::now() < deadline; Poll()) Wait(milliseconds);
}

void HttpClient::Deliver(RequestId id) {
  HttpTransfer& transfer = *transfers_.at(id);
  transfer.CheckTime();
  transfer.ReportProgress();
  // Taken out of the map before the reply, yet kept alive by the extracted node until the callback
  // returns.
  if (transfer.HasEnded()) transfers_.extract(id).mapped()->Reply();
}

}  // namespace twinpath
