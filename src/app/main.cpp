/*
 * Reads the command line, settles which settings apply, and then creates the window host and the
 * application and runs the game until the host returns. The work after parsing happens inside one
 * callable, so its exceptions pass to RunOrExplain, which is given the message window to show.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/SettingsFile.h"
#include "desktop/FailureMessage.h"
#include "desktop/Folders.h"
#include "desktop/Heap.h"
#include "desktop/QuitSignals.h"
#include "desktop/WindowHost.h"
#include "engine/Application.h"

using namespace twinpath;

int main(int argc, char** argv) {
  // From the start, so that a signal before the window opens is kept for it rather than end the game unsaved.
  QuitSignals::Listen();
  std::string dataFolder = Folders::UserData();
  std::string settingsFile;
  // Both halves start at 0, which is what the host receives when no size is given.
  std::pair<int, int> size;
  bool verbose = false;

  CLI::App command("Twinpath: link the matching tiles.", "twinpath");
  command.set_version_flag("--version", fmt::format("Twinpath {}", DesktopHost::Version()));
  command.add_option("--data-dir", dataFolder, "The folder for the save")->capture_default_str();
  command.add_option("--settings", settingsFile, "A JSON file that overrides the default settings");
  command.add_option("--size", size, "The window's size, such as 540x1200")
      ->delimiter('x')
      ->check(CLI::Range(100, 8000));
  command.add_flag("--verbose", verbose, "Keep the log on");
  // This returns from main for help, the version or a bad option, before any window exists.
  CLI11_PARSE(command, argc, argv);

  ReserveHeap();
  return RunOrExplain(
      [&] {
        // A file named on the command line wins. With neither file the path stays empty and the
        // shipped settings stand alone.
        if (settingsFile.empty() && exists(Folders::UserSettingsFile()))
          settingsFile = Folders::UserSettingsFile();
        WindowHost host({.dataFolder = dataFolder,
                         .settings = ReadSettings(Folders::Assets(), settingsFile),
                         .windowSize = {size.first, size.second},
                         .verbose = verbose});
        // Declared after the host, which it refers to, so it is destroyed first.
        Application app(host);
        AddGameComponents(app);
        StartGame(app);
        host.Run(app);
      },
      ShowMessageWindow);
}
