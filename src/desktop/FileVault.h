#pragma once

#include <filesystem>

#include "engine/host/Vault.h"

namespace twinpath {

/// Seals with AES-256-GCM. The key is made at the first sealing, in a file that only the user can read.
class FileVault final : public Vault {
 public:
  static constexpr std::string_view kKeyFile = "sealing-key";

  explicit FileVault(const std::filesystem::path& folder) : keyFile_(folder / kKeyFile) {}

  std::optional<std::string> Seal(std::string_view plain) override;
  std::optional<std::string> Unseal(std::string_view sealed) override;

 private:
  bool LoadKey();
  bool MakeKey();

  std::filesystem::path keyFile_;
  std::string key_;
};

}  // namespace twinpath
