/*
 * Reads and writes files whole, as bytes, and visits the sources below a folder. A file that
 * cannot be read or written is named in the `BakeError`.
 */
#include "bake/Files.h"

#include <fstream>
#include <set>
#include <sstream>

#include "bake/BakeError.h"

namespace twinpath::bake {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "it cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary);
  // The flush brings out a late write error here, since the stream's destructor would hide it.
  if (!(out << content << std::flush)) throw BakeError(file, "it cannot be written");
}

void ForEachSource(const fs::path& folder, std::string_view extension, const SourceVisitor& visit) {
  if (!fs::is_directory(folder)) return;
  // Directory iteration has no set order, so the paths are sorted before the first visit.
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.insert(entry.path());
  }
  for (const fs::path& file : files) {
    Blaming(file, [&] { visit(file, file.lexically_relative(folder).replace_extension().generic_string()); });
  }
}

}  // namespace twinpath::bake
