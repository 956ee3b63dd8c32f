/*
 * Plays music and effects through the audio singleton on a silent device, which records the clips
 * it was given and those that can be heard. The fixture switches effects on but leaves music to
 * the tests, since music has its own switch. The last two tests leave the manager's playback out
 * and hand clips to a real SDL mixer, with the driver chosen through the environment.
 */
#include "framework/audio/AudioMgr.h"

#include <cstdlib>

#include "desktop/SdlAudioDevice.h"
#include "engine/resources/Resources.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioMgrTest : public EngineTest {
 protected:
  AudioMgrTest() { audio.SetSoundOn(true); }

  AudioMgr& audio = AudioMgr::I();
  SilentAudioDevice& device = game().GetHost().Audio();
};

TEST_F(AudioMgrTest, MusicWaitsForItsSwitchAndResumesFromTheBeginning) {
  // The request is kept while music is off: the later resume starts bgm1 without naming it again.
  audio.PlayMusic("bgm1");
  EXPECT_THAT(device.Played(), IsEmpty());
  audio.SetMusicOn(true);
  audio.ResumeMusic();
  EXPECT_THAT(device.Played(), ElementsAre("bgm1"));
  EXPECT_EQ(game().Get("IsMusicOn"), 1);

  audio.PauseMusic();
  // Asking for the paused track again does not make it audible. The resume then starts the clip
  // anew, which is why Played lists it twice.
  audio.PlayMusic("bgm1");
  EXPECT_THAT(device.Audible(), IsEmpty());
  audio.ResumeMusic();
  EXPECT_THAT(device.Played(), ElementsAre("bgm1", "bgm1"));
  EXPECT_THAT(device.Audible(), ElementsAre("bgm1"));
}

TEST_F(AudioMgrTest, ASixthSoundReplacesTheOldestEvenWhenItsIntervalKeepsItSilent) {
  audio.audioInfos.at("coin").interval = 1;
  // The last coin falls within the one-second interval and stays silent, yet "win" has still lost
  // its place.
  for (const char* key : {"win", "unknown", "button", "block", "magic", "coin", "coin"}) audio.PlaySound(key);
  EXPECT_THAT(device.Audible(), ElementsAre("button", "block", "magic", "coin"));
  game().Wait(1.1f);
  audio.PlaySound("coin");
  EXPECT_THAT(device.Audible(), ElementsAre("block", "magic", "coin", "coin"));
}

TEST_F(AudioMgrTest, TheBackgroundSilencesAllAndComingBackLeavesPausedMusicPaused) {
  audio.SetMusicOn(true);
  audio.PlayMusic("bgm2");
  audio.PlaySoundLoop("rotate1", "wheel");
  game().Background();
  // A sound requested in the background is held back, not dropped, and is heard on return.
  audio.PlaySound("coin");
  EXPECT_THAT(device.Audible(), IsEmpty());
  game().Foreground();
  EXPECT_THAT(device.Audible(), ElementsAre("bgm2", "rotate1", "coin"));

  audio.PauseMusic();
  audio.StopSoundLoop("wheel");
  game().Background();
  game().Foreground();
  EXPECT_THAT(device.Audible(), ElementsAre("coin"));
}

TEST_F(AudioMgrTest, TheMixerPlaysEverySoundOfTheTable) {
  // SDL reads the driver name when it starts, so this has to come before the mixer is built.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  SdlAudioDevice mixer;
  for (const auto& [key, info] : audio.audioInfos) {
    SCOPED_TRACE(key);
    const AudioClip* clip = App().GetResources().FindSound(info.clip);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->streamed, key.starts_with("bgm"));
    const AudioDevice::Voice voice = mixer.Play(*clip, info.volume, true);
    mixer.SetPaused(voice, true);
    // A paused voice must not count as ended, or it could be given up before it resumes.
    EXPECT_FALSE(mixer.HasEnded(voice));
    mixer.Stop(voice);
    EXPECT_TRUE(mixer.HasEnded(voice));
  }
}

TEST_F(AudioMgrTest, TheMixerDoesWithoutASoundDevice) {
  // No driver has this name, so opening fails and Play has to answer with kNoVoice.
  setenv("SDL_AUDIODRIVER", "none such", true);
  SdlAudioDevice mixer;
  EXPECT_EQ(mixer.Play(*App().GetResources().FindSound("button"), 1, false), AudioDevice::kNoVoice);
}

}  // namespace
}  // namespace twinpath
