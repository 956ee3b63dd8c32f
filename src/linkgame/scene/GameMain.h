#pragma once

#include "engine/scene/Component.h"
#include "linkgame/scene/GameStatus.h"
#include "linkgame/scene/LostType.h"

namespace twinpath {
class AnimatorControl;
class Image;
class MenuControl;
class ScoreStarProgress;
class TimeProgress;
class TutorialsControl;
}  // namespace twinpath

namespace twinpath::GameScene {

class JudgeControl;
class SlotControl;
class SlotItem;

/// Runs the link game's screen: the play state, the start of each level and layer, the clocks, and the ways a
/// level ends. Others reach it as `Global::pMain()`.
class GameMain : public Component {
 public:
  /// `Check` looks at the board, and leads on to `Win`, to a shuffle or back to `Playing`.
  void SetGameStatus(GameStatus status);
  bool IsPlaying() const { return kGameStatus == GameStatus::Playing; }
  /// No dialog covers the screen, and it is not being left.
  bool IsInFront() const;

  /// Chooses the level `LevelMgr::nCurLv`, with its music and tutorial. `ResetLevel` then starts it.
  void InitOne_();
  void InitLevel();
  /// Starts the chosen level from its first layer.
  void ResetLevel();
  /// Starts the layer `LevelMgr::nCurLayer`; with `playTimer` the clock goes on without waiting for a tap.
  void NextLayer(bool playTimer);
  /// The level is won.
  void NextLevel();
  /// Gives a lost level new time, or takes its bombs away, and saves it. It stays paused until the second
  /// call.
  void RebirthLevel(GameResult::LostType kType);
  void PlayOnAfterRebirth(GameResult::LostType kType);

  /// Starts the clocks at the first tap.
  void PlayTimer();
  /// Holds or releases the level's clock and the bomb's. A dialog over the board holds them as well, until
  /// none is left.
  void PauseGame(bool pause);
  bool IsPaused() const { return paused_; }
  /// The clocks stand: the game is paused or covered, or no tap has started them yet. A bomb that comes now
  /// waits too.
  bool AreClocksHeld() const { return paused_ || covered_ || !clocksStarted_; }
  /// After the board has moved: the clock goes on, on a countdown level from its start, unless the game is
  /// paused or no tap has started it yet.
  void ResumeClock();
  /// A countdown of `seconds`, or of the level's time if that is 0.
  void InitTime(bool play, int seconds);

  void Bind(Fields& fields) override;

  Ref<Image> bgImage;
  /// Fills the banner's place while no banner shows.
  Ref<Image> imgBanner;
  /// Everything above the banner's place.
  Ref<Node> tfPlayArea;
  Ref<TimeProgress> pTimer;
  Ref<ScoreStarProgress> pScore;
  Ref<TutorialsControl> pTutorialsCtrl;
  Ref<SlotControl> pSlotCtrl;
  Ref<JudgeControl> pJudgeCtrl;
  Ref<MenuControl> pMenuCtrl;
  Ref<Node> tfLayerButton;
  Ref<Node> tfGold;
  Ref<AnimatorControl> pAniBoomCtrl;
  GameStatus kGameStatus = GameStatus::None;
  /// A tap has started the clocks since the level, or the last revive, began.
  bool bPlayTimer = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

 private:
  /// What has run out, and waits for the board to come to rest and for dialogs to close: the move under way
  /// may yet win the level or take the bomb away.
  struct DueLosses {
    bool timeOut = false;
    /// The tile whose fuse has burnt down.
    Ref<SlotItem> bomb;
    /// Its explosion is over.
    bool blasted = false;
  };

  // GameMain.cpp
  void CheckBoard();
  void MakeRoomForBanner();
  void SlideBarsIn();
  void DealFirstBoard();
  void InitMenu_();
  void SetButtonShow(bool show);
  void InitStatus_();
  void InitTime_(bool play);
  void replaceBg_(int id);
  void SetBannerStatus(bool bannerHidden);
  /// Any dialog that comes over the board holds the clocks, also one that comes late and asks nothing of
  /// them, such as the answer of a payment.
  void HoldClocksWhileCovered();
  /// Lets the clocks run or holds them, as the pause, the dialogs and the first tap have it.
  void ApplyClocks();

  // GameMainEndings.cpp
  void OnTimeOutComplete() { due_.timeOut = true; }
  void OnBoomComplete(Ref<SlotItem> slot) { due_.bomb = std::move(slot); }
  void Explode(const SlotItem& slot);
  void OfferRevive(GameResult::LostType type);
  void winSettlement_();
  void OnTutorialsEnd();
  void PassFirstLevel();

  DueLosses due_;
  bool paused_ = false;
  /// A dialog covers the board.
  bool covered_ = false;
  /// The first tap has let the clocks go. Until then, nothing that holds and releases them, such as a
  /// dialog or a shuffle, starts them.
  bool clocksStarted_ = false;
  bool clockResumed_ = false;
};

}  // namespace twinpath::GameScene
