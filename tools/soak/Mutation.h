#pragma once

#include <string>

#include "engine/data/Json.h"
#include "soak/Round.h"

/// Ways to spoil data. Most are small, so that the result gets past the parser and reaches the code behind.
namespace twinpath::soak {

int WildInt(Dice& dice);
/// A text that is empty, huge, malformed, or full of signs that mean something somewhere.
std::string WildText(Dice& dice);
/// A value of any type.
Json WildValue(Dice& dice);

/// Changes a number in the text, or one of its separated parts, or all of it.
std::string MutateText(std::string text, Dice& dice);
/// Changes, drops or repeats one value, or one column in all rows of a table.
Json MutateJson(const Json& json, Dice& dice);
/// Cuts the bytes short, or overwrites a few or a run of them.
std::string MutateBytes(std::string bytes, Dice& dice);
/// Mostly `MutateJson`, where the document is JSON.
std::string MutateDocument(const std::string& document, Dice& dice);

}  // namespace twinpath::soak
