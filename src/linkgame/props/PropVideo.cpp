/*
 * Ties each prop of a level to its ad place and to the functions that read and write its video
 * allowance, so callers need no switch over props.
 */
#include "linkgame/props/PropVideo.h"

#include <algorithm>

#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

constexpr PropVideo kVideos[] = {
    {PropID::Refresh, REWARD_PLACE::AdRandom, Storage::WatchAdvRefresh, Storage::SetWatchAdvRefresh},
    {PropID::Hint, REWARD_PLACE::AdHint, Storage::WatchAdvHint, Storage::SetWatchAdvHint},
    {PropID::Atlas, REWARD_PLACE::AdImage, Storage::WatchAdvReplaceTheme, Storage::SetWatchAdvReplaceTheme},
    {PropID::MagicStick, REWARD_PLACE::AdMagic, Storage::WatchAdvMagicStick, Storage::SetWatchAdvMagicStick},
};

}  // namespace

// The result points into the static table and must not be freed; Money, for one, gives null.
const PropVideo* PropVideo::Of(PropID prop) {
  const PropVideo* found = std::ranges::find(kVideos, prop, &PropVideo::prop);
  return found == std::end(kVideos) ? nullptr : found;
}

}  // namespace twinpath
