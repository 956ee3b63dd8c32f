#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// The map of the stars. Entered with the screen data "Switch", it moves on from the star just finished to
/// the next one and starts its first level. Stars are counted from 0, in map order.
class StarMapScene : public Component {
 public:
  void _close(MButton& button);
  void GoLevel_();
  void ClickLevelSelect(int star);
  void ClickBtnDown(MButton& button);
  void ClickBtnUp(MButton& button);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

 private:
  /// The stars that have both a row in the table and a button on the map.
  int StarCount() const;
  Node& ButtonOf(int star) const { return tfRoot->Child("Maps").Child(star); }
  /// Where the arrow stands on that star.
  Vec2 ArrowPlace(int star) const;

  /// Shows the map to a player who has reached the level numbered `level`, and gives that level's star.
  int InitMaps_(int level);
  void InitButtonCfg_(int star, int level);
  void SetOpen(int star, bool open);
  void SetArrow(int star);
  void BobArrow();

  void TravelTo(int star);
  void Arrive();

  Ref<ScrollView> pScroll;
  Ref<Text> textLv, textStar;
  Ref<MButton> closeBtn;
  Ref<Node> tfRoot, tfArrow;
  bool isCanEsc = false;
};

}  // namespace twinpath
