#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

/// Finds listed words in a text. Matching is exact; positions and lengths count characters, not bytes.
class ForbidWordLibrary {
 public:
  static ForbidWordLibrary& I();
  ForbidWordLibrary() { InitLibrary(); }

  /// Replaces the words with those of a text resource, in which commas and line ends separate them.
  void InitWordLibrary(std::string_view path);

  /// The length of the longest listed word that begins there, or 0.
  int SearchFW(std::u32string_view input, size_t beginIndex) const;
  /// Mind the sense: true means that the text is clean.
  bool IsForbidden(std::string_view text) const;
  std::vector<std::string> GetAllForbiddenWords(std::string_view input) const;

  /// Whether there is nothing but Chinese characters in the text.
  static bool IsChineseLetter(std::string_view text);
  static bool isCHS(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
  static bool isNum(char32_t c) { return c >= '0' && c <= '9'; }
  static bool isAlphabet(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  /// Full-width forms as their ASCII twins, and Latin letters in lower case.
  static std::string ToDBC(std::string_view input);

 private:
  struct TrieNode {
    /// For each next character, its node's place in `lib`.
    std::map<char32_t, size_t> children;
    bool IsEnd = false;
  };

  void InitLibrary();

  std::set<std::u32string> words;
  /// The trie, root first. It is flat so that freeing a very long word does not recurse.
  std::vector<TrieNode> lib;
};

}  // namespace twinpath
