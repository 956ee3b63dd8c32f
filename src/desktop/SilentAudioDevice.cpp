/*
 * Keeps a list of all clips started and a map of the voices not yet stopped, from which it tells
 * what would be heard.
 */
#include "desktop/SilentAudioDevice.h"

namespace twinpath {

std::vector<std::string> SilentAudioDevice::Audible() const {
  std::vector<std::string> paths;
  // Voices count up, so the map's order is that of starting.
  for (const auto& [voice, playing] : voices_) {
    if (!playing.paused && playing.volume > 0) paths.push_back(playing.path);
  }
  return paths;
}

AudioDevice::Voice SilentAudioDevice::Play(const AudioClip& clip, float volume, bool) {
  played_.push_back(clip.path);
  voices_.emplace(++lastVoice_, Playing{clip.path, volume});
  return lastVoice_;
}

void SilentAudioDevice::SetPaused(Voice voice, bool paused) {
  // `at` would throw for a stopped voice.
  if (!HasEnded(voice)) voices_.at(voice).paused = paused;
}

void SilentAudioDevice::SetVolume(Voice voice, float volume) {
  if (!HasEnded(voice)) voices_.at(voice).volume = volume;
}

}  // namespace twinpath
