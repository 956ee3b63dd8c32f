#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "linkgame/challenge/ChestItem.h"
#include "linkgame/challenge/LvItem.h"

namespace twinpath::Challenge {

/// The map of the current challenge, in normal or in hell mode: its levels, its chest, and the way into hell.
class ChallengeScene : public Component {
 public:
  /// Switches to the map of the current mode. `openType` tells the analytics what led the player there.
  static void Open(const char* openType);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override { Init(); }
  void OnUpdate(float seconds) override;

 private:
  void Init();
  void ShowLevels(const std::vector<Vec2>& places);
  /// The node of a level; none for an index that the challenge does not have.
  LvItem* LevelAt(int index) const;
  /// Has the arrow jump from one level to the next. Without `eLv` it hides, and `cback` does not run.
  void arrow_(const LvItem* sLv, LvItem* eLv, Callback<> cback);
  /// While locked, the map can neither be left nor played from.
  void lock(bool isLock);
  void isShowHellBtn(bool isShow);

  void StartLevel(int index);
  void close(MButton& button);
  void hell(MButton& button);

  Ref<MButton> closeBtn;
  /// The hell map has none.
  Ref<MButton> hellBtn;
  Ref<Animator> hellAnim;
  /// Marks the level to play next. Its child bobs, so that the bobbing combines with the jump.
  Ref<Node> arrow;
  Ref<Image> bg;
  std::vector<Ref<LvItem>> lvs;
  Ref<ChestItem> chest;
  /// Says what the chest takes, until it is earned.
  Ref<Node> goal;
  bool isCanEsc = false;
};

}  // namespace twinpath::Challenge
