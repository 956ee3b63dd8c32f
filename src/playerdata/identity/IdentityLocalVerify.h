#pragma once

#include <string_view>

/// Checks the form and the check character of an 18-character identity number (GB 11643).
namespace twinpath::IdentityLocalVerify {

enum class Result { Valid = 0, Malformed = 1, WrongLength = 2, Mismatch = 3 };

/// A check character "X" must be in upper case.
Result Verify(std::string_view code);

}  // namespace twinpath::IdentityLocalVerify
