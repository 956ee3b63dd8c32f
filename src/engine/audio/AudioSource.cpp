/*
 * Keeps hold of one voice of the host's audio device and passes orders on to it. `paused_` holds
 * only what the caller asked for; the app's own pause is added when the device is told, so coming
 * back to the foreground doesn't resume a sound paused on purpose.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/Application.h"
#include "engine/host/Host.h"

namespace twinpath {
namespace {

AudioDevice& Device() { return App().GetHost().Service<AudioDevice>(); }

}  // namespace

void AudioSource::Play(const AudioClip& clip, float volume, bool loop) {
  Stop();
  voice_ = Device().Play(clip, volume, loop);
  SetPaused(false);
}

void AudioSource::Stop() { Device().Stop(std::exchange(voice_, AudioDevice::kNoVoice)); }

void AudioSource::SetPaused(bool paused) {
  paused_ = paused;
  Device().SetPaused(voice_, paused || App().IsPaused());
}

void AudioSource::SetVolume(float volume) { Device().SetVolume(voice_, volume); }

bool AudioSource::IsPlaying() const { return !paused_ && !Device().HasEnded(voice_); }

}  // namespace twinpath
