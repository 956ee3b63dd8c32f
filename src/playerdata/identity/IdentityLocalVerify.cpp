#include "playerdata/identity/IdentityLocalVerify.h"

#include <algorithm>
#include <array>
#include <regex>

namespace twinpath::IdentityLocalVerify {
namespace {

constexpr size_t kLength = 18;
/// The regions that the first two digits may name.
constexpr std::array city = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                             44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
/// The weights of the digits, and the check character for each weighted sum modulo 11.
constexpr std::array<int, kLength - 1> factor = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view parity = "10X98765432";

}  // namespace

Result Verify(std::string_view code) {
  // Region, birth date with or without its century, sequence number, check character.
  static const std::regex kForm(R"(\d{6}(18|19|20)?\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\d|3[01])\d{3}(\d|X))");
  if (!std::regex_match(code.begin(), code.end(), kForm)) return Result::Malformed;
  if (code.size() != kLength) return Result::WrongLength;

  const auto digit = [code](size_t i) { return code[i] - '0'; };
  size_t sum = 0;
  for (size_t i = 0; i < factor.size(); ++i) sum += digit(i) * factor[i];
  const bool isRegion = std::ranges::count(city, digit(0) * 10 + digit(1)) > 0;
  return isRegion && parity[sum % parity.size()] == code.back() ? Result::Valid : Result::Mismatch;
}

}  // namespace twinpath::IdentityLocalVerify
