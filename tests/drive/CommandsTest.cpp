/*
 * Sends text commands to a running game and checks the JSON answers. One test plays from the start
 * screen to a board, and the other shows that a refused line leaves the game usable.
 */
#include "drive/Commands.h"

#include <fmt/core.h>

#include "support/GameTest.h"

namespace twinpath {
namespace {

class DriveCommands : public GameTest {
 protected:
  // A refused command fails the test but still returns its answer, so the script goes on.
  Json Run(const std::string& line) {
    const Json answer = RunCommand(game(), line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.Dump();
    return answer;
  }
};

TEST_F(DriveCommands, AScriptPlaysFromTheTermsToABoard) {
  Run("set termsAgree 1");
  Run("set MaxLevel 3");
  EXPECT_TRUE(Run("get NoSuchKey")["value"].IsNull());
  Run("tap StartBtn");
  AwaitScreen(game(), "MainScene");
  Run("wait 2");
  while (!OpenDialogs().empty()) {
    Run("back");
    Run("wait 1");
    // Without this limit on game time, a dialog that ignores the back key would keep the loop
    // running for ever.
    ASSERT_LT(App().Time(), 30) << "the back key does not close " << OpenDialogs().back();
  }

  const double looked = App().Time();
  Run("rest 30");
  Run("wait 1");
  // 30 seconds of rest and 1 of waiting make 31.
  EXPECT_NEAR(App().Time() - looked, 31, 0.05) << "the time rested is the game's too, however few its frames";

  const Json state = Run("state");
  EXPECT_EQ(state["screen"], "MainScene");
  for (const Json& button : state["buttons"].Items()) {
    // The button is found by the end of its path and tapped at the position that the state
    // reports.
    if (!button["path"].AsString().ends_with("/LvBtn")) continue;
    Run(fmt::format("tap {} {}", button["x"].AsInt(), button["y"].AsInt()));
  }
  Run("wait 3");
  const Json board = Run("board");
  EXPECT_EQ(board["status"], "Playing");
  EXPECT_EQ(std::ssize(board["cells"].Items()), board["width"].AsInt() * board["height"].AsInt());
}

TEST_F(DriveCommands, AFaultyLineIsAnsweredAndTheGameGoesOn) {
  for (const char* line : {"fly", "set Key", "set Key {", "wait soon", "rest soon", "tap 10", "tap Nothing",
                           "drag 1 2", "clock tomorrow", "board", "shot /no/such/folder/a.png"}) {
    const Json answer = RunCommand(game(), line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].IsString()) << line;
  }
  // Still the first screen, so none of the refused lines moved the game on.
  EXPECT_EQ(Run("state")["screen"], "StartScene");
}

}  // namespace
}  // namespace twinpath
