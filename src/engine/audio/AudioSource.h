#pragma once

#include "engine/host/AudioDevice.h"
#include "engine/scene/Component.h"

namespace twinpath {

/// Plays one clip at a time. It stops when it is disabled, and waits while the game is in the background.
class AudioSource : public Component {
 public:
  /// From the beginning, in place of what it was playing.
  void Play(const AudioClip& clip, float volume = 1, bool loop = false);
  void Stop();
  void SetPaused(bool paused);
  void SetVolume(float volume);
  /// False while it is paused.
  bool IsPlaying() const;

 protected:
  void OnDisable() override { Stop(); }
  void OnAppPause(bool) override { SetPaused(paused_); }

 private:
  AudioDevice::Voice voice_ = AudioDevice::kNoVoice;
  bool paused_ = false;
};

}  // namespace twinpath
