#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host/AudioDevice.h"

namespace twinpath {

/// Makes no sound, but notes what would be heard. It has no clock: a voice lasts until it is stopped.
class SilentAudioDevice : public AudioDevice {
 public:
  /// The path of every clip that was started, oldest first.
  const std::vector<std::string>& Played() const { return played_; }
  void ForgetPlayed() { played_.clear(); }
  /// The clips that are neither stopped, paused nor turned down to nothing, oldest first.
  std::vector<std::string> Audible() const;

  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(Voice voice) override { voices_.erase(voice); }
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;
  bool HasEnded(Voice voice) const override { return !voices_.contains(voice); }

 private:
  struct Playing {
    std::string path;
    float volume;
    bool paused = false;
  };

  std::vector<std::string> played_;
  std::map<Voice, Playing> voices_;
  Voice lastVoice_ = kNoVoice;
};

}  // namespace twinpath
