/*
 * Loads a word list into a trie and scans texts for the words in it. `InitWordLibrary` fills
 * `words`, from which `InitLibrary` builds `lib`; the searches read only `lib`, so a change to
 * `words` needs a rebuild. Texts are decoded to UTF-32 first, so that one element is one code
 * point.
 */
#include "playerdata/identity/ForbidWordLibrary.h"

#include <algorithm>

#include "engine/core/RunScoped.h"
#include "engine/text/Unicode.h"
#include "framework/loading/LoadMgr.h"

namespace twinpath {
namespace {

constexpr char32_t kFullWidthSpace = 0x3000;
constexpr char32_t kFullWidthOffset = 0xFEE0;

std::u32string_view Trimmed(std::u32string_view word) {
  constexpr std::u32string_view kBlanks = U" \t\v\f\u00A0\u3000\uFEFF";
  // For a word of blanks alone both searches give `npos`: `min` turns the first into the full
  // size, and the `+ 1` below wraps the second to 0, so the result is empty.
  word.remove_prefix(std::min(word.find_first_not_of(kBlanks), word.size()));
  return word.substr(0, word.find_last_not_of(kBlanks) + 1);
}

}  // namespace

ForbidWordLibrary& ForbidWordLibrary::I() { return RunScoped<ForbidWordLibrary>(); }

void ForbidWordLibrary::InitWordLibrary(std::string_view path) {
  // A resource that cannot be loaded leaves an empty list, and then nothing matches.
  const std::u32string list = DecodeUtf8(LoadMgr::LoadText(path, "").value_or(""));
  words.clear();
  for (size_t begin = 0; begin < list.size();) {
    const size_t end = std::min(list.find_first_of(U",\r\n", begin), list.size());
    const std::u32string_view word = Trimmed(std::u32string_view(list).substr(begin, end - begin));
    if (!word.empty()) words.emplace(word);
    begin = end + 1;
  }
  InitLibrary();
}

void ForbidWordLibrary::InitLibrary() {
  lib.assign(1, TrieNode());
  for (const std::u32string& word : words) {
    size_t node = 0;
    for (const char32_t c : word) {
      // A new child gets the index `lib.size()`, the place that the next line fills. With "ab" and
      // "ac", "a" becomes node 1 and "b" node 2; "ac" reuses node 1 and adds node 3.
      node = lib[node].children.try_emplace(c, lib.size()).first->second;
      if (node == lib.size()) lib.emplace_back();
    }
    lib[node].IsEnd = true;
  }
}

int ForbidWordLibrary::SearchFW(std::u32string_view input, size_t beginIndex) const {
  int longest = 0;
  const TrieNode* node = &lib.front();
  for (size_t i = beginIndex; i < input.size(); ++i) {
    const auto child = node->children.find(input[i]);
    if (child == node->children.end()) break;
    node = &lib[child->second];
    // The walk goes on past a match to find a longer one. With "ab" and "abcd" listed, "abcx"
    // gives 2.
    if (node->IsEnd) longest = static_cast<int>(i - beginIndex + 1);
  }
  return longest;
}

bool ForbidWordLibrary::IsForbidden(std::string_view text) const {
  return GetAllForbiddenWords(text).empty();
}

std::vector<std::string> ForbidWordLibrary::GetAllForbiddenWords(std::string_view input) const {
  const std::u32string text = DecodeUtf8(input);
  std::vector<std::string> found;
  for (size_t i = 0; i < text.size();) {
    const int length = SearchFW(text, i);
    if (length > 0) found.push_back(EncodeUtf8(text.substr(i, length)));
    // Skips the whole match, so found words never overlap, and moves at least one character so
    // that the loop ends.
    i += std::max(length, 1);
  }
  return found;
}

bool ForbidWordLibrary::IsChineseLetter(std::string_view text) {
  return std::ranges::all_of(DecodeUtf8(text), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FBB; });
}

std::string ForbidWordLibrary::ToDBC(std::string_view input) {
  std::u32string text = DecodeUtf8(input);
  for (char32_t& c : text) {
    if (c == kFullWidthSpace) c = ' ';
    // Must come before the lower-casing: U+FF21 becomes "A" here and "a" in the next step.
    if (c >= '!' + kFullWidthOffset && c <= '~' + kFullWidthOffset) c -= kFullWidthOffset;
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return EncodeUtf8(text);
}

}  // namespace twinpath
