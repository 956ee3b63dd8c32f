#pragma once

#include <string_view>

namespace twinpath::bench {

void PrintHeading();
void PrintRow(std::string_view what, std::string_view target, std::string_view measured, bool met);
/// The figures behind the row above.
void PrintDetail(std::string_view text);

}  // namespace twinpath::bench
