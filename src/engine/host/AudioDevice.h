#pragma once

#include "engine/audio/AudioClip.h"

namespace twinpath {

/// Makes clips heard. Volumes run from 0 to 1.
class AudioDevice {
 public:
  /// One playing of a clip. No number is used twice, and whatever is asked of a voice that has ended does
  /// nothing.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioDevice() = default;

  /// Gives `kNoVoice` when the clip cannot be played. A streamed clip replaces the last streamed one.
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  /// True once it was stopped or has run out; a paused voice has not ended.
  virtual bool HasEnded(Voice voice) const = 0;
};

}  // namespace twinpath
