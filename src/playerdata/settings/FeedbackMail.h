#pragma once

#include <string>
#include <string_view>

/// The mail in which a player writes to the game's makers.
namespace twinpath::FeedbackMail {

std::string Subject();
/// Room to write in, and below it the game's and the device's details. `platformLabel` is a language key.
std::string Form(int emptyLines, std::string_view platformLabel);
/// Opens the device's mail program with the draft.
void Compose(std::string_view to, std::string_view subject, std::string_view body);

}  // namespace twinpath::FeedbackMail
