#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace twinpath {

enum class HttpMethod { Get, Post };

/// Names and values, in the order in which they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What to ask of a server, and how much patience to have with it.
struct HttpRequest {
  static constexpr std::uint64_t kDefaultMaxBytes = 8 << 20;

  /// HTTPS, or plain HTTP to this machine.
  std::string url;
  HttpMethod method = HttpMethod::Get;
  HttpHeaders headers;
  std::string body;
  bool keepAlive = true;
  /// Asks caches on the way for a fresh copy.
  bool disableCache = false;

  /// Time-outs in seconds of real time; 0 is none. `timeout` is for the whole request with its redirects, and
  /// `stallTimeout` for a stretch in which no byte of the reply's body arrives.
  double connectTimeout = 0;
  double timeout = 0;
  double stallTimeout = 30;

  /// A longer reply is a failure. Raise it for large downloads.
  std::uint64_t maxBytes = kDefaultMaxBytes;

  /// When set, a successful reply is streamed to this path with ".temp" added, in a folder made on demand,
  /// and replaces the file once it is whole. No ending leaves the temporary file behind.
  std::filesystem::path saveTo;
  /// The share of a successful reply that has arrived, up to 1, when the server tells its length.
  Callback<float> onProgress;
};

}  // namespace twinpath
