/*
 * Plays short effects on SDL_mixer's channels and streamed clips as its one piece of music. `Play`
 * chooses between them and hands out a voice, a number that counts up across both; the other calls
 * look that number up again as a channel or as the music. A voice whose place has gone to a later
 * sound matches neither, so calls with it do nothing and it counts as ended. Without a device
 * `loaded_` stays empty and `Play` gives `kNoVoice`.
 */
#include "desktop/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"

namespace twinpath {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: a tap sounds at once, and a busy machine still does not crackle.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

struct MixDeleter {
  void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Clamps first, then scales to SDL_mixer's whole steps: 0.5 becomes 64 of 128.
int MixVolume(float volume) { return std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card ALSA says so at length on standard error, although the game does well
/// without. The library is looked up rather than linked, as SDL may play through another.
void HushAlsa() {
  using Handler = decltype(&Ignore);
  // Looked up once and never unloaded.
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(Ignore);
}

AudioDevice::Voice Complain(const AudioClip& clip) {
  Log::Error("The sound " + clip.path + " cannot be played: " + SDL_GetError());
  return AudioDevice::kNoVoice;
}

}  // namespace

// Effects stay loaded under their clip's path until the device closes, while music is replaced by
// the next.
struct SdlAudioDevice::Loaded {
  std::map<std::string, std::unique_ptr<Mix_Chunk, MixDeleter>> effects;
  std::unique_ptr<Mix_Music, MixDeleter> music;
};

SdlAudioDevice::SdlAudioDevice() {
  HushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    // The destructor does nothing while `loaded_` is empty, so the subsystem has to be given back
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Channel numbers index `channelVoices_`, so there must be no more channels than it has entries.
  Mix_AllocateChannels(kChannels);
  loaded_ = std::make_unique<Loaded>();
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!loaded_) return;
  // The sounds must be freed while the mixer is still open.
  loaded_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  if (!loaded_) return kNoVoice;
  const int repeats = loop ? kForever : 0;
  return clip.streamed ? PlayMusic(clip, volume, repeats) : PlayEffect(clip, volume, repeats);
}

AudioDevice::Voice SdlAudioDevice::PlayMusic(const AudioClip& clip, float volume, int repeats) {
  // This also forgets the old voice, so it counts as ended even if the new file fails to load.
  Stop(musicVoice_);
  loaded_->music.reset(Mix_LoadMUS(clip.file.c_str()));
  Mix_VolumeMusic(MixVolume(volume));
  if (!loaded_->music || Mix_PlayMusic(loaded_->music.get(), repeats) != 0) return Complain(clip);
  return musicVoice_ = ++lastVoice_;
}

AudioDevice::Voice SdlAudioDevice::PlayEffect(const AudioClip& clip, float volume, int repeats) {
  // A file that fails to load leaves an empty entry, and the next call tries it again.
  auto& effect = loaded_->effects[clip.path];
  if (!effect) effect.reset(Mix_LoadWAV(clip.file.c_str()));
  if (!effect) return Complain(clip);

  // The channel is chosen first, so that not even the first samples come at the last sound's volume.
  const int channel = Mix_GroupAvailable(-1);
  // With all channels busy the sound is dropped, without an error in the log.
  if (channel < 0) return kNoVoice;
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, effect.get(), repeats) < 0) return Complain(clip);
  // Overwriting the entry is what retires the channel's previous voice.
  return channelVoices_.at(channel) = ++lastVoice_;
}

void SdlAudioDevice::Stop(Voice voice) {
  if (const auto channel = ChannelOf(voice)) {
    Mix_HaltChannel(*channel);
  } else if (IsMusic(voice)) {
    Mix_HaltMusic();
    musicVoice_ = kNoVoice;
  }
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
  if (const auto channel = ChannelOf(voice)) {
    paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  } else if (IsMusic(voice)) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
  if (const auto channel = ChannelOf(voice)) {
    Mix_Volume(*channel, MixVolume(volume));
  } else if (IsMusic(voice)) {
    Mix_VolumeMusic(MixVolume(volume));
  }
}

bool SdlAudioDevice::HasEnded(Voice voice) const {
  // SDL_mixer counts a paused channel as playing, so a paused voice has not ended.
  if (const auto channel = ChannelOf(voice)) return !Mix_Playing(*channel);
  return !IsMusic(voice) || !Mix_PlayingMusic();
}

std::optional<int> SdlAudioDevice::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channelVoices_, voice);
  if (voice == kNoVoice || found == channelVoices_.end()) return std::nullopt;
  return found - channelVoices_.begin();
}

}  // namespace twinpath
