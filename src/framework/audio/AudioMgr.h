#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace twinpath {

class AudioSource;

/// One row of the sound table.
struct AudioInfo {
  /// The clip's resource path.
  std::string clip;
  /// For this many seconds after a play, the key stays silent.
  float interval = 0;
  float volume = 1;
  /// The game time from which it may play again.
  double readyAt = 0;

  void Bind(Fields& fields);
};

using AudioInfoDictionary = std::map<std::string, AudioInfo, std::less<>>;

/// Plays the music and the sound effects by key. Its table is in the template "Boot/AudioMgr".
class AudioMgr : public Component {
 public:
  /// The first one that was created; when there is none yet, this makes it.
  static AudioMgr& I();

  /// Takes the two switches from the user record. Until then both are off.
  void Init();
  bool IsMusicOn() const { return musicOn_; }
  bool IsSoundOn() const { return soundOn_; }
  void SetMusicOn(bool on);
  void SetSoundOn(bool on);

  /// Does nothing when `key` is the current music, even if that is paused.
  void PlayMusic(std::string_view key);
  void StopMusic();
  void PauseMusic();
  /// Starts the current music from its beginning, unless it is playing.
  void ResumeMusic();
  void StopMusicVolume();
  void ResumeMusicVolume();

  /// A few sounds play at once; one more replaces the oldest.
  void PlaySound(std::string_view key);
  /// Loops until `StopSoundLoop` of the alias, which is the key unless one is given.
  void PlaySoundLoop(std::string_view key, std::string_view alias = {});
  void StopSoundLoop(std::string_view alias);
  void StopSoundAll();

  void Bind(Fields& fields) override;

  int nAudioPoolCount = 5;
  AudioInfoDictionary audioInfos;
  std::string sKeyMusic;

 protected:
  void OnCreate() override;

 private:
  void PlayMusic_();
  AudioInfo* Find(std::string_view key);
  /// The row of a sound that is to be heard: nothing when sound is off or the key is unknown.
  AudioInfo* FindAudible(std::string_view key);
  AudioSource& AddSource(std::string name);

  bool musicOn_ = false;
  bool soundOn_ = false;
  int nCurPlayingIndex = -1;
  std::vector<Ref<AudioSource>> asSounds;
  std::map<std::string, Ref<AudioSource>, std::less<>> asLoops;
  Ref<AudioSource> asMusic;
};

}  // namespace twinpath
