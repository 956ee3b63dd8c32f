/*
 * Takes each chosen tour once per language, one after the other, and saves the pictures in a
 * folder per language. A tour that throws is reported and counted, and the others still run; the
 * exit code tells whether any failed.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "gallery/Tour.h"

using namespace twinpath;

int main(int argc, char** argv) {
  std::string out;
  std::vector<std::string> only;
  std::vector<std::string> languages = {"English", "ChineseSimplified"};
  std::pair<int, int> size;

  CLI::App command("Plays to every screen and dialog of Twinpath and saves its picture.", "twinpath-gallery");
  command.add_option("--out", out, "The folder for <language>/<Name>.png")->required();
  command.add_option("--only", only, "The tours to take")->check(CLI::IsMember(Tour::All()));
  command.add_option("--language", languages, "The languages to take them in")->capture_default_str();
  command.add_option("--size", size, "The window's size, such as 540x1200")
      ->delimiter('x')
      ->check(CLI::Range(100, 8000));
  CLI11_PARSE(command, argc, argv);

  DriverOptions options;
  // The process id keeps two runs with the same output folder from sharing a save.
  options.host.dataFolder = std::filesystem::path(out) / (".save-" + std::to_string(getpid()));
  options.host.settings = ReadSettings(Folders::Assets(), {});
  options.host.windowSize = {size.first, size.second};

  int failed = 0;
  for (const auto& [name, walk] : Tour::All()) {
    // An empty `only` means every tour.
    if (!only.empty() && std::ranges::count(only, name) == 0) continue;
    for (const std::string& language : languages) {
      try {
        // The tour gets its own copy of the options, so what it changes does not carry over to the
        // next.
        Tour tour(options, language, std::filesystem::path(out) / language);
        walk(tour);
      } catch (const std::exception& error) {
        std::cerr << "The tour " << name << " in " << language << " failed: " << error.what() << '\n';
        ++failed;
      }
      // The tour and its game are gone by now, as their block has ended. Removing the save, after
      // a failure too, gives the next tour a new one at the same path.
      std::filesystem::remove_all(options.host.dataFolder);
    }
  }
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
