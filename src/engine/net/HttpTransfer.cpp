/*
 * Takes one request through a curl easy handle to a single outcome. The constructor sets the
 * options and headers and calls `Start`. While `HttpClient::Poll` drives curl, `ReceiveHeader` and
 * `ReceiveBody` fill `response_` or the file, and `OnDone` then follows a redirect on the same
 * handle or ends the transfer. `CheckTime` and `Abort` can end it sooner. Endings go through
 * `End`, which detaches the handle and leaves `response_` ready for `Reply`.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/net/Url.h"

namespace twinpath {
namespace {

constexpr int kMaxRedirects = 5;
constexpr int kTemporaryRedirect = 307;
constexpr int kPermanentRedirect = 308;
constexpr const char* kCannotWrite = "The download cannot be written to its file";

/// "Not Found" of "HTTP/1.1 404 Not Found\r\n".
std::string_view StatusMessage(std::string_view line) {
  // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the text starts at 13. Without a
  // second space there is no message.
  const size_t space = line.find(' ', line.find(' ') + 1);
  if (space == std::string_view::npos) return {};
  line.remove_prefix(space + 1);
  return line.substr(0, line.find_first_of("\r\n"));
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request, Callback<const HttpResponse&> onReply,
                           const std::string& trusted)
    : multi_(multi), request_(std::move(request)), onReply_(std::move(onReply)) {
  Configure();
  Trust(trusted);
  if (AddHeaders()) {
    Start(request_.url);
  } else {
    // Only marks the transfer as ended; the callback still runs from a later `Poll`, never from
    // within `Send`.
    EndWithError("A header holds a line break");
  }
}

// The handle has to leave the multi handle before the deleter of `easy_` cleans it up.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(multi_, easy_.get()); }

HttpTransfer& HttpTransfer::Of(CURL* easy) {
  char* self = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
  return *reinterpret_cast<HttpTransfer*>(self);
}

void HttpTransfer::OnDone(CURLcode result) {
  // An error noted by `ReceiveBody` says more than curl's general write error, so it goes first.
  if (result != CURLE_OK)
    return EndWithError(response_.error.empty() ? curl_easy_strerror(result) : response_.error);

  // The other redirects would turn a POST into a GET, whose success says nothing about the POST.
  const bool mayFollow = request_.method == HttpMethod::Get || response_.status == kTemporaryRedirect ||
                         response_.status == kPermanentRedirect;
  // A POST answered with 302 is not followed: it finishes with that status, which does not count
  // as success.
  if (const char* next = Info<char*>(CURLINFO_REDIRECT_URL); next && mayFollow) return Redirect(next);

  // `File` creates the file if no body arrived, so an empty reply is saved too. This must come
  // before `End`, which drops the file.
  if (GoesToFile() && !File().Keep()) return EndWithError(kCannotWrite);
  End(HttpOutcome::Finished);
}

void HttpTransfer::CheckTime() {
  if (ended_) return;
  const auto isOver = [now = Clock::now()](double limit, Clock::time_point since) {
    return limit > 0 && now - since > std::chrono::duration<double>(limit);
  };
  // As long as no byte of the request was sent, the connection is still being made. After a
  // redirect this no longer counts as connecting.
  const bool connecting = redirects_ == 0 && Info<long>(CURLINFO_REQUEST_SIZE) == 0;
  // The stall clock starts with the transfer, so `stallTimeout` also limits a slow connection,
  // which then ends as `ConnectionTimedOut`.
  if (isOver(request_.timeout, started_) || isOver(request_.stallTimeout, lastProgress_) ||
      (connecting && isOver(request_.connectTimeout, started_))) {
    End(connecting ? HttpOutcome::ConnectionTimedOut : HttpOutcome::TimedOut);
  }
}

void HttpTransfer::ReportProgress() {
  const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  const bool failed = ended_ && !response_.Succeeded();
  // The length is negative when the server does not tell it. With 50 of 200 bytes received the
  // callback gets 0.25, and it is not called again until more arrive.
  if (failed || !response_.HasSuccessStatus() || total <= 0 || received_ == reported_) return;
  reported_ = received_;
  request_.onProgress(std::min(static_cast<float>(received_) / static_cast<float>(total), 1.0f));
}

void HttpTransfer::Configure() {
  SetOption(CURLOPT_PRIVATE, this);
  SetOption(CURLOPT_HEADERFUNCTION, &Forward<&HttpTransfer::ReceiveHeader>);
  SetOption(CURLOPT_HEADERDATA, this);
  SetOption(CURLOPT_WRITEFUNCTION, &Forward<&HttpTransfer::ReceiveBody>);
  SetOption(CURLOPT_WRITEDATA, this);
  // Keeps a proxy's answer to CONNECT out of `ReceiveHeader`, where it would pass for the
  // server's.
  SetOption(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  SetOption(CURLOPT_FORBID_REUSE, request_.keepAlive ? 0L : 1L);
  // Without this, giving up on a request waits for its name look-up to end.
  SetOption(CURLOPT_QUICK_EXIT, 1L);
  if (request_.method == HttpMethod::Post) {
    // The explicit size lets the body hold zero bytes. curl does not copy the body, so `request_`
    // must keep it unchanged until the end.
    SetOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    SetOption(CURLOPT_POSTFIELDS, request_.body.data());
  }
}

void HttpTransfer::Trust(std::string certificate) {
  if (!certificate.empty()) {
    // curl must copy the text, because `certificate` is gone when this function returns.
    curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
    SetOption(CURLOPT_CAINFO_BLOB, &blob);
    // Otherwise certificates from the system's folder would be accepted as well.
    SetOption(CURLOPT_CAPATH, nullptr);
    return;
  }
  // The system's bundle is parsed whole, within one frame; its folder is read one certificate at a time.
  std::error_code ignored;
  const char* folder = Info<char*>(CURLINFO_CAPATH);
  if (folder && std::filesystem::is_directory(folder, ignored)) SetOption(CURLOPT_CAINFO, nullptr);
}

bool HttpTransfer::AddHeaders() {
  if (request_.disableCache) request_.headers.emplace_back("Cache-Control", "no-cache");
  for (const auto& [name, value] : request_.headers) {
    // "Name;" is how curl spells an empty value.
    const std::string line = name + (value.empty() ? ";" : ": " + value);
    // A line break would split one header into several.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    // Appending returns the head of the list, so ownership is released first; otherwise `reset`
    // would free the list it is being given.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  SetOption(CURLOPT_HTTPHEADER, headers_.get());
  return true;
}

void HttpTransfer::Start(const std::string& url) {
  const UrlKind kind = ClassifyUrl(url);
  // A server elsewhere must not send us to the unprotected services of this machine.
  onlyLoopbackSoFar_ = onlyLoopbackSoFar_ && kind.loopback;
  // Plain HTTP passes only while every address so far was on this machine. Going from here to an
  // HTTPS server and back to plain HTTP here is refused.
  if (!kind.https && !onlyLoopbackSoFar_) return EndWithError("The address is not an HTTPS address");
  SetOption(CURLOPT_URL, url.c_str());
  // The star bypasses any proxy for this machine; null undoes that when a redirect leads
  // elsewhere.
  SetOption(CURLOPT_NOPROXY, kind.loopback ? "*" : nullptr);
  if (const CURLMcode code = curl_multi_add_handle(multi_, easy_.get()))
    EndWithError(curl_multi_strerror(code));
}

// Followed here rather than by curl, so that every address passes the check in `Start`.
void HttpTransfer::Redirect(const std::string& url) {
  // Counts before comparing, so the fifth redirect is followed and the sixth is an error.
  if (++redirects_ > kMaxRedirects) return EndWithError("There are too many redirects");
  curl_multi_remove_handle(multi_, easy_.get());
  // The redirect's own page counts neither towards the reply nor its size limit. `started_` stays,
  // so `timeout` spans all redirects.
  response_ = {};
  received_ = 0;
  lastProgress_ = Clock::now();
  Start(url);
}

bool HttpTransfer::ReceiveHeader(std::string_view line) {
  // An interim reply such as 100 is followed by another status line, so the last one stands.
  response_.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
  if (line.starts_with("HTTP/")) response_.statusMessage = StatusMessage(line);
  return true;
}

bool HttpTransfer::ReceiveBody(std::string_view bytes) {
  lastProgress_ = Clock::now();
  received_ += bytes.size();
  // An error page is held in memory, so it does not get the room that was meant for a file.
  const bool strayPage = !request_.saveTo.empty() && !GoesToFile();
  // With `maxBytes` raised to 100 MiB for a download, a 404 page may still take only 8 MiB.
  if (received_ > request_.maxBytes || (strayPage && received_ > HttpRequest::kDefaultMaxBytes)) {
    response_.error = "The reply is too large";
  } else if (!GoesToFile()) {
    response_.body += bytes;
  } else if (!File().Append(bytes)) {
    response_.error = kCannotWrite;
  }
  // False makes curl stop with an error, and `OnDone` then reports the text set here.
  return response_.error.empty();
}

PartialFile& HttpTransfer::File() { return file_ ? *file_ : file_.emplace(request_.saveTo); }

void HttpTransfer::End(HttpOutcome outcome) {
  // curl accepts the removal of a handle that was not added, so this also serves addresses refused
  // by `Start` and the second removal in the destructor.
  curl_multi_remove_handle(multi_, easy_.get());
  file_.reset();
  ended_ = true;
  response_.outcome = outcome;
  if (outcome != HttpOutcome::Finished) response_.body.clear();
}

void HttpTransfer::EndWithError(std::string error) {
  response_.error = std::move(error);
  End(HttpOutcome::Error);
}

}  // namespace twinpath
