#include "framework/dialogs/VideoOffer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "framework/dialogs/DialogBase.h"
#include "framework/registry/Global.h"

namespace twinpath {
namespace {

constexpr char kNoVideoMessage[] = "Language68";

enum class Outcome { Pending, Missed, Earned };

void SetInteractable(const std::vector<Ref<MButton>>& buttons, bool interactable) {
  for (const Ref<MButton>& button : buttons) {
    if (button) button->SetInteractable(interactable);
  }
}

bool IsInClosingDialog(const Ref<MButton>& button) {
  const DialogBase* dialog = button ? button->GetNode().FindUpwards<DialogBase>() : nullptr;
  return dialog && dialog->IsClosing();
}

void Miss(const std::string& result, const VideoMissed& missed) {
  if (result != kAdFailed) return missed.onReturn();
  Global::CreateTipDialog(kNoVideoMessage, false,
                          {missed.onReturn.Owner(), [onReturn = missed.onReturn](bool) { onReturn(); }});
  missed.onUnavailable();
}

}  // namespace

void OfferVideo(REWARD_PLACE place, std::vector<Ref<MButton>> buttons, Callback<> onEarned,
                VideoMissed missed) {
  SetInteractable(buttons, false);
  // A plug-in may report the reward and the closing of the video apart, in either order.
  const auto onResult = [=,
                         outcome = std::make_shared<Outcome>(Outcome::Pending)](const std::string& result) {
    // The player got the dialog back and has left it by another way, perhaps along with its screen.
    if (*outcome == Outcome::Missed && std::ranges::any_of(buttons, IsInClosingDialog)) return;
    if (*outcome != Outcome::Earned && result == kAdSucceeded) {
      *outcome = Outcome::Earned;
      SetInteractable(buttons, false);
      onEarned();
    } else if (*outcome == Outcome::Pending) {
      *outcome = Outcome::Missed;
      SetInteractable(buttons, true);
      Miss(result, missed);
    }
  };
  Global::ShowRewardedVideo({onEarned.Owner(), onResult}, place);
}

}  // namespace twinpath
