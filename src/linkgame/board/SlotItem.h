#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "linkgame/levels/GamePropType.h"
#include "linkgame/levels/ShapeData.h"
#include "linkgame/levels/SlotStatus.h"
#include "linkgame/rules/Cell.h"

namespace twinpath {
class Animator;
class Image;
class Sprite;
}  // namespace twinpath

namespace twinpath::GameScene {

/// One cell of the board: a hole, a stone, an empty place, or a tile with its cover, bomb and prop.
class SlotItem : public Component {
 public:
  static constexpr int kFuseSeconds = 100;
  /// For `SetBoom`: the whole fuse is left.
  static constexpr int kWholeFuse = -1;

  /// A covered tile is a tile.
  bool IsEmty() const { return kStatus == SlotStatus::Emty; }
  bool IsCovered() const { return kStatus == SlotStatus::Blindfold; }
  /// Whether it blocks a link, and whether it stops a slide.
  bool IsBlock() const { return IsMoveBlock() || !IsEmty(); }
  bool IsMoveBlock() const { return kType == SlotType::Block; }
  /// The deal passes it over.
  bool IsPlaced() const { return kType != SlotType::Emty; }
  bool IsHaveBoom() const { return tfBoom->IsActive(); }
  bool IsHaveGameProp() const { return kGameProp != GamePropType::None; }

  /// Only a stone is visible before a tile is loaded.
  void SetType(SlotType type);
  void SetKind(int kind);
  void SetImage(int kind);
  void LoadImage();
  const Sprite* LoadSprite() const;
  void SetSize(float width, float height) { GetNode().SetSize({width, height}); }
  void SetGray(bool gray);
  void ShowHint(bool show);
  /// Flips to the picture of `nKind`.
  void ReplaceAtlas();
  /// Pops a tile that a refill has brought into view.
  void PopIn(float delay);

  /// Covers or uncovers the tile, and keeps the layer's count of covers.
  void SetBlindfold(bool covered);
  /// These show and hide a covered tile's cover; it stays covered.
  void OpenBlindfold();
  void CloseBlindfold();

  /// Takes the tile out of play, and stops its bomb. It stays in view until `Eliminate`.
  void SetEmty();
  /// Pops the tile away. If it had the bomb, the next one comes afterwards.
  void Eliminate();
  /// Brings a running `Eliminate` to its end now.
  void FinishRemoval() { std::exchange(removal_, {}).Kill(true); }
  /// Forgets everything, for the pool.
  void RestartData();

  void SetBoom(int fullSeconds, int secondsLeft);
  void EliminateBoom();
  void PauseBoomTime() { boomTween.Pause(); }
  void PlayBoomTime() { boomTween.Play(); }
  /// Winds the fuse back to where it was lit.
  void RecoverBoomTime() { boomTween.Restart(); }
  /// The whole seconds left on the fuse.
  int nResidueBoomTime() const;

  void SetGamePropType(GamePropType type);
  /// Fires the tile's prop, if it has one.
  bool TriggerGameProp();

  void Bind(Fields& fields) override;

  /// Kept after the tile is removed.
  int nKind = 0;
  Cell loc;
  Ref<Image> image;
  Ref<Image> imageBg;
  /// The bomb's mark, and the ring within it that fills as the fuse burns.
  Ref<Node> tfBoom;
  Ref<Image> imgBoom;
  Ref<Image> imgBlock;
  Ref<Image> imgBlindfold;
  /// Holds a mark for each `GamePropType`, under its name.
  Ref<Node> tfGameProps;
  SlotStatus kStatus = SlotStatus::Emty;
  SlotType kType = SlotType::Emty;
  Ref<Animator> animator;
  Ref<Node> light_image;
  GamePropType kGameProp = GamePropType::None;

 private:
  void OnRemoved();
  void OnFuseBurnt();

  Tween boomTween;
  int nBoomTime = 0;
  Tween removal_;
  Tween popIn_;
  Tween flip_;
};

}  // namespace twinpath::GameScene
