#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twinpath {

/// Seals personal data for storing, with a key that belongs to this installation and stays with the host.
class Vault {
 public:
  virtual ~Vault() = default;

  /// A printable text that only `Unseal` can read; nothing when no key can be kept.
  virtual std::optional<std::string> Seal(std::string_view plain) = 0;
  /// Nothing when the text was altered, or sealed with another key.
  virtual std::optional<std::string> Unseal(std::string_view sealed) = 0;
};

}  // namespace twinpath
