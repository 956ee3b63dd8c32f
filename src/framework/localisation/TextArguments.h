#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Format.h"

namespace twinpath {

/// Copies of the values for a text's "{0}", "{1}" ..., so that the text can be filled again in another
/// language.
class TextArguments {
 public:
  TextArguments() = default;

  template <class... Args>
  static TextArguments Of(const Args&... args) {
    TextArguments arguments;
    if constexpr (sizeof...(Args) > 0) {
      arguments.fill_ = [... kept = Kept<Args>(args)](std::string_view pattern) {
        return Format(pattern, kept...);
      };
    }
    return arguments;
  }

  /// Without values, the pattern as it is.
  std::string Fill(std::string_view pattern) const { return fill_ ? fill_(pattern) : std::string(pattern); }

 private:
  template <class T>
  using Kept = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

  std::function<std::string(std::string_view)> fill_;
};

}  // namespace twinpath
