#pragma once

#include <string>
#include <string_view>

namespace twinpath {

/// Escapes every byte but letters, digits, "-._~" and those in `keep` (such as "/" for a path).
std::string PercentEncode(std::string_view text, std::string_view keep = "");

/// Where an address leads, as far as safety goes.
struct UrlKind {
  bool https = false;
  bool loopback = false;
};

/// Anything but a well-formed HTTP or HTTPS address is neither secure nor local.
UrlKind ClassifyUrl(const std::string& url);

}  // namespace twinpath
