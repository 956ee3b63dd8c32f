/*
 * Thin wrappers over the shared list and string helpers.
 */
#pragma once

#include <string_view>
#include <vector>

#include "framework/extend/ListExtend.h"
#include "framework/extend/StringExtend.h"

namespace twinpath::GameWoodBlock::Extentions {

template <class T>
void Shuffle(std::vector<T>& list) {
  ListExtend::SortR(list);
}

// The fallback serves only text that yields no number; a parsed 0 is kept.
inline int TryParseInt(std::string_view text, int fallback) {
  return StringExtend::TryParseInt(text).value_or(fallback);
}

}  // namespace twinpath::GameWoodBlock::Extentions
