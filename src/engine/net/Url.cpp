/*
 * Escapes text for URLs, and tells of an address whether it is HTTPS and whether its host is this
 * machine, judged from the host's text as libcurl parses it, with no name lookup.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace twinpath {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  // Only a full dotted address passes `inet_pton`, so a name such as 127.example.com falls through
  // to the exact matches below.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return host.starts_with("127.");
  return host == "localhost" || host == "[::1]";
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
  std::string encoded;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos || keep.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Without the cast, a byte above 0x7F would be negative where char is signed; 0xE9 must give
      // %E9.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

UrlKind ClassifyUrl(const std::string& url) {
  // Parsed by the library that will connect, so that both agree on which part is the host.
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // `c_str()` ends at the first zero byte for libcurl, which would then judge only the front of
  // the string.
  if (url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    return {};
  }
  const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return {};
  return {.https = scheme == "https", .loopback = IsLoopback(PartOf(parsed.get(), CURLUPART_HOST))};
}

}  // namespace twinpath
