/*
 * Command line tool that builds all levels and then writes their tables, compares them with a
 * folder or prints a report. Each command starts from MakeContent, so write and check work from
 * the same steps. Faults travel as exceptions up to main, which prints them and returns a failure
 * status.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/Challenges.h"
#include "levels/Curve.h"
#include "levels/FirstLevels.h"
#include "levels/ImageSets.h"
#include "levels/Report.h"
#include "levels/ShapeLibrary.h"
#include "levels/Tables.h"
#include "levels/Tuning.h"

namespace twinpath::levels {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    R"(usage: twinpath-levels write DIR   write the tables into DIR (assets/data/Json)
       twinpath-levels check DIR   fail unless DIR holds exactly what would be written
       twinpath-levels report      play every level and print the shares of wins and stars
)";

Content MakeContent() {
  Content content;
  AddFirstLevels(content);
  AddShapeLibrary(content);
  AddImageSets(content);
  AddCurveLevels(content);
  AddChallenges(content);
  // Tuning comes last because it plays each row with its shape, images and layers, which must all
  // be there. The two tables are tuned apart, since a level's layers are rows of its own table.
  Tune(content, content.levels);
  Tune(content, content.challengeLevels);
  return content;
}

void Write(const fs::path& folder) {
  for (const auto& [name, text] : WriteTables(MakeContent())) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream file(folder / name, std::ios::binary);
    // The flush brings out a full disk here, while the stream can still be tested.
    if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + (folder / name).string());
  }
}

void Check(const fs::path& folder) {
  const auto tables = WriteTables(MakeContent());
  std::string faults;
  for (const auto& [name, text] : tables) {
    std::ifstream file(folder / name, std::ios::binary);
    // A file that is not there reads as empty text, so it is reported as differing too.
    if (std::string(std::istreambuf_iterator<char>(file), {}) != text) faults += "\n  differs: " + name;
  }
  // Finds shape files that no shape stands for any more. Only this folder is searched for
  // leftovers.
  for (const auto& entry : fs::directory_iterator(folder / "Shapes")) {
    const std::string name = "Shapes/" + entry.path().filename().string();
    if (!tables.contains(name)) faults += "\n  left over: " + name;
  }
  if (!faults.empty())
    throw std::runtime_error("The tables are not what 'twinpath-levels write' makes:" + faults);
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 2 && arguments[0] == "write") {
    Write(arguments[1]);
  } else if (arguments.size() == 2 && arguments[0] == "check") {
    Check(arguments[1]);
  } else if (arguments.size() == 1 && arguments[0] == "report") {
    PrintReport(MakeContent());
  } else {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace twinpath::levels

int main(int argc, char** argv) {
  try {
    // Makes the strings from the range after the program's name.
    return twinpath::levels::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
