/*
 * Checks that a sealed text opens again only with the key of its own folder and only when nothing
 * in it has changed.
 */
#include "desktop/FileVault.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace twinpath {
namespace {

namespace fs = std::filesystem;

TEST(FileVaultTest, OnlyItsOwnUnalteredTextsOpen) {
  const TempFolder folder, otherFolder;
  const std::string sealed = FileVault(folder.Path()).Seal("a secret").value();
  EXPECT_EQ(fs::status(folder.Path() / FileVault::kKeyFile).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // A new vault on the same folder opens what an earlier one sealed, so the key outlives the
  // object.
  FileVault vault(folder.Path()), other(otherFolder.Path());
  EXPECT_NE(vault.Seal("a secret"), sealed);
  EXPECT_EQ(vault.Unseal(sealed), "a secret");
  EXPECT_FALSE(vault.Unseal(other.Seal("a secret").value()));

  std::string altered = sealed;
  // Swaps the last character for one that is sure to differ from it.
  altered.back() = altered.back() == '0' ? '1' : '0';
  for (const std::string& text :
       {altered, sealed.substr(0, 20), sealed + "0", sealed + "zz", std::string()}) {
    EXPECT_FALSE(vault.Unseal(text)) << text;
  }
  EXPECT_FALSE(FileVault(folder.Path() / "missing").Seal("a secret"));
}

}  // namespace
}  // namespace twinpath
