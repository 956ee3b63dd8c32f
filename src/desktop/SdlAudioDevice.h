#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/host/AudioDevice.h"

namespace twinpath {

/// Sound through SDL_mixer. On a machine without a sound device it plays nothing.
class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;

  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;
  bool HasEnded(Voice voice) const override;

 private:
  static constexpr int kChannels = 16;

  struct Loaded;

  Voice PlayMusic(const AudioClip& clip, float volume, int repeats);
  Voice PlayEffect(const AudioClip& clip, float volume, int repeats);
  bool IsMusic(Voice voice) const { return voice != kNoVoice && voice == musicVoice_; }
  std::optional<int> ChannelOf(Voice voice) const;

  /// Empty when no device could be opened.
  std::unique_ptr<Loaded> loaded_;
  std::array<Voice, kChannels> channelVoices_{};
  Voice musicVoice_ = kNoVoice;
  Voice lastVoice_ = kNoVoice;
};

}  // namespace twinpath
