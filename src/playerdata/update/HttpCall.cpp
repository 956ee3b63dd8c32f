/*
 * Builds requests without sending them. Both Request functions log the address, have MakeCall join
 * the caller's reply to one of the two log functions, and then set their own options. When the
 * request ends, the log line is written first and the reply runs after it. Nothing goes out before
 * Send, so limits such as maxBytes have to be set on the returned call by then.
 */
#include "playerdata/update/HttpCall.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "framework/logging/MDebug.h"

namespace twinpath {
namespace {

constexpr double kShortTimeoutSeconds = 5;
constexpr std::string_view kRequestLine = "====HTTPMgr.Request sUrl:";

// The body is a separate argument so that a log can put other words in its place. It appears only
// for a request that finished with an error status.
std::string DescribeEnding(const HttpResponse& response, std::string_view body) {
  switch (response.outcome) {
    case HttpOutcome::Finished: break;
    case HttpOutcome::Error:
      return "Request Finished with Error! " + (response.error.empty() ? "No Exception" : response.error);
    case HttpOutcome::Aborted: return "Request Aborted!";
    case HttpOutcome::ConnectionTimedOut: return "Connection Timed Out!";
    case HttpOutcome::TimedOut: return "Processing the request Timed Out!";
  }
  if (response.HasSuccessStatus()) return "====HTTPMgr.Request finished Successfully";
  return fmt::format(
      "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
      response.status, response.statusMessage, body);
}

void WriteToGameLog(const HttpResponse& response) {
  const std::string line = DescribeEnding(response, response.body);
  if (response.Succeeded()) return MDebug::Log(line);
  // An error status from the server or an aborted request is a warning here; a failed request and
  // both kinds of time-out are errors.
  const bool isMild = response.outcome == HttpOutcome::Finished || response.outcome == HttpOutcome::Aborted;
  isMild ? MDebug::LogWarning(line) : MDebug::LogError(line);
}

void WriteToEngineLog(const HttpResponse& response) {
  const std::string line = DescribeEnding(response, "(withheld)");
  response.Succeeded() || response.outcome == HttpOutcome::Aborted ? Log::Info(line) : Log::Error(line);
}

HttpCall MakeCall(const std::string& url, void (*log)(const HttpResponse&), const HttpReply& callback) {
  HttpCall call;
  call.request.url = url;
  // The log function and the reply are captured by value, because MakeCall has returned long
  // before the response comes.
  call.onEnd = {callback.Owner(), [log, callback](const HttpResponse& response) {
                  log(response);
                  callback(response.Succeeded() ? &response : nullptr);
                }};
  return call;
}

}  // namespace

void HttpCall::Send() const { App().Http().Send(request, onEnd); }

HttpCall HTTPMgr::Request(const std::string& sUrl, HttpReply callback) {
  MDebug::Log(fmt::format("{}{}", kRequestLine, sUrl));
  HttpCall call = MakeCall(sUrl, WriteToGameLog, callback);
  call.request.connectTimeout = call.request.timeout = kShortTimeoutSeconds;
  return call;
}

HttpCall HttpManager::Request(const std::string& url, HttpMethod method, bool isKeepAlive, bool disableCache,
                              HttpReply callback) {
  Log::Info(fmt::format("{}{}", kRequestLine, url));
  HttpCall call = MakeCall(url, WriteToEngineLog, callback);
  call.request.method = method;
  call.request.keepAlive = isKeepAlive;
  call.request.disableCache = disableCache;
  return call;
}

}  // namespace twinpath
