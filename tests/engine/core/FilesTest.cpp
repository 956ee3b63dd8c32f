/*
 * Checks that whole files and file starts are read exactly, and that a path which is no regular
 * file gives nothing.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>

#include "support/TempFolder.h"

namespace twinpath {
namespace {

TEST(Files, ReadsARegularFileWholeAndNothingElse) {
  const TempFolder folder;
  // The length is given because the literal would otherwise end at its zero byte.
  const std::string bytes = std::string("a\0b", 3) + std::string(100'000, 'x');
  folder.Write("whole", bytes);
  folder.Write("empty", "");
  EXPECT_EQ(ReadWholeFile(folder / "whole"), bytes);
  // An empty file is a successful read, unlike a missing one.
  EXPECT_EQ(ReadWholeFile(folder / "empty"), "");
  EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
  // A pipe with no writer would keep a reader waiting for ever.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadWholeFile(folder / "pipe"), std::nullopt);

  std::array<char, 3> start{};
  EXPECT_TRUE(ReadFileStart(folder / "whole", start));
  EXPECT_EQ(std::string(start.data(), start.size()), bytes.substr(0, 3));
  folder.Write("short", "ab");
  // Three bytes are asked for, so a file of two is refused.
  for (const char* name : {"short", "empty", "missing", "pipe"})
    EXPECT_FALSE(ReadFileStart(folder / name, start)) << name;
}

}  // namespace
}  // namespace twinpath
