/*
 * Plays one music track and a set of effects, each looked up by key in the bound table. The first
 * component to be created registers itself for the run and builds a child node with a source for
 * the music and for each pool slot. Effects pass through FindAudible, which applies the sound
 * switch, while music keeps its key even when it is off. Both switches start off, so nothing is
 * heard until Init or a setter turns them on.
 */
#include "framework/audio/AudioMgr.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/RunScoped.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "framework/Needs.h"
#include "framework/loading/LoadMgr.h"
#include "framework/storage/StorageMgr.h"

namespace twinpath {
namespace {

Ref<AudioMgr>& Instance() { return RunScoped<Ref<AudioMgr>>(); }

void Play(AudioSource& source, const AudioInfo& info, bool loop) {
  const AudioClip* clip = App().GetResources().FindSound(info.clip);
  if (!clip) return Log::Error("The sound " + info.clip + " is missing.");
  source.Play(*clip, info.volume, loop);
}

}  // namespace

void AudioInfo::Bind(Fields& fields) {
  fields.Required("clip", clip);
  fields.Optional("interval", interval);
  fields.Optional("volume", volume);
}

AudioMgr& AudioMgr::I() {
  // OnCreate of the loaded component sets Instance(), which the return below relies on.
  if (!Instance()) LoadMgr::LoadRes("Boot/AudioMgr", App().Root());
  return *Instance();
}

void AudioMgr::Bind(Fields& fields) {
  fields.Optional("nAudioPoolCount", nAudioPoolCount);
  fields.Required("audioInfos", audioInfos);
}

void AudioMgr::OnCreate() {
  // A second copy leaves before it adds any sources, so the registered one keeps its music and
  // pool.
  if (Instance()) return GetNode().Destroy();
  Instance() = this;
  asMusic = AddSource("music");
  for (int i = 0; i < nAudioPoolCount; ++i) asSounds.emplace_back(AddSource(fmt::format("sound_{}", i)));
}

void AudioMgr::Init() {
  musicOn_ = Needs::UserWantsMusic();
  soundOn_ = Needs::UserWantsSound();
}

void AudioMgr::SetMusicOn(bool on) {
  if (on == musicOn_) return;
  musicOn_ = on;
  StorageMgr::SetBool("IsMusicOn", on, false);
  on ? ResumeMusic() : PauseMusic();
}

void AudioMgr::SetSoundOn(bool on) {
  if (on == soundOn_) return;
  soundOn_ = on;
  StorageMgr::SetBool("IsSoundOn", on, false);
}

void AudioMgr::PlayMusic(std::string_view key) {
  if (key == sKeyMusic) return;
  // Stored even while music is off, so that ResumeMusic knows what to start once it is switched
  // on.
  sKeyMusic = key;
  PlayMusic_();
}

void AudioMgr::PlayMusic_() {
  if (const AudioInfo* info = Find(sKeyMusic); info && musicOn_) Play(*asMusic, *info, true);
}

void AudioMgr::StopMusic() {
  // If the key stayed, PlayMusic with the same key would return early and the music would remain
  // silent.
  sKeyMusic.clear();
  asMusic->Stop();
}

void AudioMgr::PauseMusic() { asMusic->SetPaused(true); }

void AudioMgr::ResumeMusic() {
  if (!asMusic->IsPlaying()) PlayMusic_();
}

void AudioMgr::StopMusicVolume() { asMusic->SetVolume(0); }

void AudioMgr::ResumeMusicVolume() {
  const AudioInfo* info = Find(sKeyMusic);
  asMusic->SetVolume(info ? info->volume : 1);
}

void AudioMgr::PlaySound(std::string_view key) {
  AudioInfo* info = FindAudible(key);
  if (!info) return;
  // From -1 the first sound takes slot 0. With 5 slots the index runs from 0 to 4 and then wraps,
  // so the sixth sound reuses the first one's source. The pool count must be above 0 for this.
  nCurPlayingIndex = (nCurPlayingIndex + 1) % nAudioPoolCount;
  AudioSource& source = *asSounds[nCurPlayingIndex];
  source.Stop();
  if (App().Time() < info->readyAt) return;
  // Played at time 10 with an interval of 0.5, the key is ready again from 10.5 on.
  info->readyAt = App().Time() + info->interval;
  Play(source, *info, false);
}

void AudioMgr::PlaySoundLoop(std::string_view key, std::string_view alias) {
  const AudioInfo* info = FindAudible(key);
  if (!info) return;
  const std::string name(alias.empty() ? key : alias);
  // A new name gets an empty entry that is filled below; a name already in the map reuses its
  // source, so one alias never has two loops at once.
  Ref<AudioSource>& source = asLoops[name];
  if (!source) source = AddSource(name);
  Play(*source, *info, true);
}

void AudioMgr::StopSoundLoop(std::string_view alias) {
  const auto loop = asLoops.find(alias);
  if (loop == asLoops.end()) return;
  loop->second->Stop();
  loop->second->GetNode().Destroy();
  asLoops.erase(loop);
}

void AudioMgr::StopSoundAll() {
  for (const auto& source : asSounds) source->Stop();
  // Loops are only stopped here and keep their node and entry, so PlaySoundLoop can start them
  // again on the same source.
  for (const auto& [alias, source] : asLoops) source->Stop();
}

AudioInfo* AudioMgr::Find(std::string_view key) {
  const auto found = audioInfos.find(key);
  return found == audioInfos.end() ? nullptr : &found->second;
}

AudioInfo* AudioMgr::FindAudible(std::string_view key) {
  if (!soundOn_) return nullptr;
  AudioInfo* info = Find(key);
  if (!info) Log::Error(fmt::format("AudioMgr play not key:{0}", key));
  return info;
}

AudioSource& AudioMgr::AddSource(std::string name) {
  return GetNode().AddChild(std::move(name)).Add<AudioSource>();
}

}  // namespace twinpath
