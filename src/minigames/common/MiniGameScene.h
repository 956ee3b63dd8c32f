#pragma once

#include <optional>
#include <string_view>

#include "framework/widgets/MButton.h"
#include "linkgame/scene/GameStatus.h"
#include "minigames/common/UpdateScoreControl.h"
#include "playerdata/records/Achievements.h"
#include "playerdata/records/AmusementParkType.h"

namespace twinpath {

/// How one mini-game is booked.
struct MiniGameTraits {
  /// A field of the park's achievements, and its name in the save.
  struct Counter {
    std::string_view name;
    int DBStruct::AchievementPark::*field;
  };

  AmusementParkType type;
  Counter gamesStarted;
  Counter bestScore;
  GameStatus endStatus;
};

/// The root of a mini-game with tiles: holds the play state, pauses behind the quit dialog and behind any
/// other dialog that comes over the game in play, and ends the game. It sits on the screen's root node, whose
/// layout uses "MiniGames/Screen". Games derive from `MiniGameSceneOf`.
class MiniGameScene : public Component {
 public:
  GameStatus kGameStatus = GameStatus::None;

  bool IsPlaying() const { return kGameStatus == GameStatus::Playing; }
  bool HasEnded() const { return ended_; }

  /// Sets the status and runs the game's reaction to it. Once the game has ended, nothing changes it.
  void SetGameStatus(GameStatus status);
  /// Books the score and opens the result dialog. Only the first call counts.
  virtual void GameFinish();

  void Bind(Fields& fields) override { fields.Required("closeBtn", closeBtn); }

 protected:
  explicit MiniGameScene(const MiniGameTraits& traits) : traits_(traits) {}

  /// The reaction to a new status. It runs again for the status that a pause returns to.
  virtual void OnGameStatus(GameStatus status) = 0;
  virtual int Score() const = 0;

  // Those who override these call them first.
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

 private:
  void AskToQuit();
  /// Stops play and the close button, and gives the status that play had.
  GameStatus Hold();
  void Resume(GameStatus status);
  /// A dialog that comes over the game in play, such as a payment's late answer or the end of a minor's time
  /// to play, holds the game until no dialog is left. The dialog's own tweens go on.
  void HoldWhileCovered();

  const MiniGameTraits traits_;
  Ref<MButton> closeBtn;
  bool ended_ = false;
  /// What play was before a dialog came over it; empty while none holds it.
  std::optional<GameStatus> coveredStatus_;
};

/// Joins a game's root to its `Data`, a `MiniGameData`, and to its board, a `TileBoard`.
template <class Data>
class MiniGameSceneOf : public MiniGameScene {
 public:
  Ref<typename Data::Board> pSlotCtrl;

  void Bind(Fields& fields) override {
    MiniGameScene::Bind(fields);
    fields.Required("pSlotCtrl", pSlotCtrl);
  }

 protected:
  using MiniGameScene::MiniGameScene;

  int Score() const override { return pSlotCtrl->pScore->nScore; }

  void OnCreate() override {
    MiniGameScene::OnCreate();
    Data::I().pMain = this;
    Data::I().pSlotCtrl = pSlotCtrl;
  }

  void OnStart() override {
    MiniGameScene::OnStart();
    Data::I().SetUp();
    SetGameStatus(GameStatus::Waiting);
    pSlotCtrl->pScore->SetScore(0);
    pSlotCtrl->SetUp();
    SetGameStatus(GameStatus::Playing);
  }

  void OnDestroy() override { Data::I().Destroy(); }
};

}  // namespace twinpath
