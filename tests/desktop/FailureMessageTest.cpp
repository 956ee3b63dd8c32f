#include "desktop/FailureMessage.h"

#include <gmock/gmock.h>

#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "desktop/HeadlessHost.h"
#include "engine/Application.h"
#include "support/TempFolder.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Explained {
  int status;
  std::string printed;
  std::vector<std::string> shown;
};

Explained RunAndExplain(const std::function<void()>& start) {
  Explained run;
  testing::internal::CaptureStderr();
  run.status = RunOrExplain(start, [&](const std::string& sentence) { run.shown.push_back(sentence); });
  run.printed = testing::internal::GetCapturedStderr();
  return run;
}

TEST(FailureMessageTest, AStartThatFailsSaysWhyOnStderrAndInTheWindow) {
  const TempFolder folder;
  folder.Write("broken.json", "{");
  folder.Write("file", "");
  const HostOptions options{.dataFolder = folder / "save", .settings = ReadSettings(Folders::Assets(), {})};
  HeadlessHost firstHost(options, DateTime(2024, 5, 1), 1);
  const Application firstCopy(firstHost);

  const std::pair<const char*, std::function<void()>> starts[] = {
      {"is not a JSON object", [&] { ReadSettings(Folders::Assets(), folder / "broken.json"); }},
      {"cannot be written",
       [&] {
         HostOptions unwritable = options;
         unwritable.dataFolder = folder / "file/save";
         HeadlessHost host(unwritable, DateTime(2024, 5, 1), 1);
       }},
      {"Another copy of the game is already using the save",
       [&] {
         HeadlessHost host(options, DateTime(2024, 5, 1), 1);
         Application secondCopy(host);
       }},
  };
  for (const auto& [sentence, start] : starts) {
    const Explained run = RunAndExplain(start);
    EXPECT_EQ(run.status, EXIT_FAILURE) << sentence;
    ASSERT_THAT(run.shown, ElementsAre(HasSubstr(sentence)));
    EXPECT_EQ(run.printed, run.shown.front() + "\n");
  }
}

TEST(FailureMessageTest, AGameThatEndsWellShowsNothing) {
  const Explained run = RunAndExplain([] {});
  EXPECT_EQ(run.status, EXIT_SUCCESS);
  EXPECT_EQ(run.printed, "");
  EXPECT_THAT(run.shown, testing::IsEmpty());
}

}  // namespace
}  // namespace twinpath
