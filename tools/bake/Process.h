#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace twinpath::bake {

/// Runs a program, with no shell between, and waits for it. `input` is its standard input.
/// When it fails, throws an error that holds what it printed.
void RunProgram(std::vector<std::string> command, std::string_view input = {});

}  // namespace twinpath::bake
