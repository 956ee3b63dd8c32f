/*
 * Runs one game for the whole session and serves it commands from standard input until that ends.
 * Options are parsed into plain variables first, then checked and moved into the driver's options
 * before the driver is built. An error that gets as far as `main` is printed and ends the program
 * with a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "drive/Commands.h"

using namespace twinpath;

int main(int argc, char** argv) {
  DriverOptions options;
  std::string dataFolder;
  std::string settingsFile;
  std::string assetsFolder;
  // The default start is turned into text so that the help can show it, and is parsed back below
  // like any other.
  std::string now = options.now.ToString();
  std::pair<int, int> size;

  CLI::App command("Plays Twinpath without a window: a command a line, answered by a line of JSON.",
                   "twinpath-drive");
  command.add_option("--data-dir", dataFolder, "The folder for the save")->required();
  command.add_option("--assets", assetsFolder,
                     "Play on these baked assets instead of the ones beside the program");
  command.add_option("--settings", settingsFile, "A JSON file that overrides the default settings");
  command.add_option("--seed", options.seed, "Where chance starts")->capture_default_str();
  command.add_option("--now", now, "Where the clock starts")->capture_default_str();
  // `540x1200` is split at the x into 540 and 1200, and each must lie in the range. Without the
  // option both stay 0.
  command.add_option("--size", size, "The window's size, such as 540x1200")
      ->delimiter('x')
      ->check(CLI::Range(100, 8000));
  command.add_flag("--verbose", options.host.verbose, "Write the log to standard error");
  CLI11_PARSE(command, argc, argv);

  try {
    const std::optional<DateTime> start = DateTime::Parse(now);
    if (!start) throw DriveError("A date is written 2020/9/27 0:00:00.");
    options.now = *start;
    options.host.dataFolder = dataFolder;
    options.host.assetsFolder = assetsFolder;
    options.host.settings =
        ReadSettings(assetsFolder.empty() ? Folders::Assets() : options.host.assetsFolder, settingsFile);
    options.host.windowSize = {size.first, size.second};

    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      // `std::endl` flushes each answer, so a program on the other end of a pipe can read it
      // before it sends the next command. Empty lines get no answer.
      if (!line.empty()) std::cout << RunCommand(driver, line).Dump() << std::endl;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
