/*
 * Checks how a start that fails is told to the player, on stderr and in a window, and how the
 * window's text is laid out. RunAndExplain runs a start with both outputs caught, so that the
 * first tests can compare them with the exit status. The layout tests pass tables of plain text to
 * WrapLines and ShortenLines and need no font. The last test opens the real font files with
 * SDL_ttf.
 */
#include "desktop/FailureMessage.h"

#include <gmock/gmock.h>

#include <SDL_ttf.h>

#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "desktop/HeadlessHost.h"
#include "engine/Application.h"
#include "engine/text/Unicode.h"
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
  // The capture has to surround the call, or the printed sentence would go to the test's own
  // output and be lost to the comparison.
  testing::internal::CaptureStderr();
  // This callback stands in for the window and keeps each sentence that would be shown.
  run.status = RunOrExplain(start, [&](const std::string& sentence) { run.shown.push_back(sentence); });
  run.printed = testing::internal::GetCapturedStderr();
  return run;
}

TEST(FailureMessageTest, AStartThatFailsSaysWhyOnStderrAndInTheWindow) {
  const TempFolder folder;
  folder.Write("broken.json", "{");
  // A regular file, used below where a folder would have to be.
  folder.Write("file", "");
  const HostOptions options{.dataFolder = folder / "save", .settings = ReadSettings(Folders::Assets(), {})};
  // This host and its application live to the end of the test, so the save is still in use when
  // the third start tries to open it.
  HeadlessHost firstHost(options, DateTime(2024, 5, 1), 1);
  const Application firstCopy(firstHost);

  const std::pair<const char*, std::function<void()>> starts[] = {
      {"is not a JSON object", [&] { ReadSettings(Folders::Assets(), folder / "broken.json"); }},
      {"cannot be written",
       [&] {
         HostOptions unwritable = options;
         // No folder can be made beneath a regular file, so this fails whatever rights the user
         // running the test has.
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
    // Exactly one sentence is expected. The test stops otherwise, because front() below needs one.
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

/// A width of one for each character, so that the lines can be read off the table.
int Characters(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

TEST(FailureMessageTest, WrapsAtSpacesAndSlashesAndBreaksAWordTooLongForALine) {
  const struct {
    std::string_view text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"fits on one", 20, {"fits on one"}},
      {"the folder cannot be written", 12, {"the folder", "cannot be", "written"}},
      {"in /home/player/.local/share/twinpath/save",
       15,
       {"in /home/", "player/.local/", "share/twinpath/", "save"}},
      {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"first line\n\nafter a blank one", 40, {"first line", "", "after a blank one"}},
      {"存档在我的文件夹里", 4, {"存档在我", "的文件夹", "里"}},
      {"ends  with   spaces   ", 8, {"ends", "with", "spaces"}},
      {"", 10, {""}},
  };
  // With 12 columns "the folder" takes 10 and " cannot" would make 17, so it wraps there. A slash
  // stays at the end of its line, and the Chinese text counts characters rather than bytes: nine
  // of them give 4, 4 and 1.
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(WrapLines(text, width, Characters), lines) << text;
}

TEST(FailureMessageTest, ALongTextKeepsItsBothEndsAroundAnEllipsis) {
  using Lines = std::vector<std::string>;
  const struct {
    Lines lines;
    size_t most;
    Lines shown;
  } cases[] = {
      {{"a", "b", "c"}, 3, {"a", "b", "c"}},
      {{"a", "b", "c", "d", "e", "f"}, 5, {"a", "b", "…", "e", "f"}},
      {{"a", "b", "c", "d", "e", "f", "g"}, 4, {"a", "…", "f", "g"}},
      {{"a", "b", "c", "d"}, 0, {"a", "…", "d"}},
  };
  // The ellipsis counts towards the limit. Of seven lines with a limit of 4, three are kept, and
  // the odd one goes to the end: one before and two after. A limit of 0 still leaves the first
  // line, the ellipsis and the last.
  for (const auto& [lines, most, shown] : cases) EXPECT_EQ(ShortenLines(lines, most), shown) << most;
}

TEST(FailureMessageTest, TheWindowHasTheGamesOwnFontsForBothLanguages) {
  // The game's copies come first, so that a machine without Debian's font packages still has them.
  const std::vector<std::filesystem::path> fonts = MessageFonts();
  ASSERT_GE(fonts.size(), 2u);
  ASSERT_TRUE(TTF_Init() == 0) << TTF_GetError();
  // The first font must have the slash and the second a Chinese character, so the order of the
  // list matters.
  for (const auto& [file, code] : {std::pair{fonts[0], U'/'}, std::pair{fonts[1], U'存'}}) {
    EXPECT_EQ(file.parent_path(), Folders::Assets() / "fonts");
    TTF_Font* font = TTF_OpenFont(file.c_str(), 18);
    ASSERT_TRUE(font) << file << ": " << TTF_GetError();
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, code)) << file;
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace twinpath
