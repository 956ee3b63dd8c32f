#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace twinpath {

/// A character, with what the tags round it say.
struct Letter {
  char32_t code = 0;
  float size = 0;
  std::optional<Color> color;
  bool italic = false;
};

/// The letters of a UTF-8 text, without control characters other than line feeds. With `readTags`, <b>, <i>,
/// <size=N>, <color=#RRGGBB or a name>, <material=…> and their ends are taken out; anything else stays as
/// text.
std::vector<Letter> ReadLetters(std::string_view text, float size, bool readTags);

}  // namespace twinpath
