#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/extend/ListExtend.h"

namespace twinpath::RandomStringBuilder {

/// Random digits, small letters and capitals, each of the three as likely as the others. Not for secrets.
inline std::string Create(int length) {
  constexpr std::array<std::string_view, 3> kAlphabets{"0123456789", "abcdefghijklmnopqrstuvwxyz",
                                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
  std::string text;
  while (std::ssize(text) < length) text += ListExtend::Random(ListExtend::Random(kAlphabets));
  return text;
}

}  // namespace twinpath::RandomStringBuilder
