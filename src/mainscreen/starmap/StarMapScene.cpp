/*
 * Draws the map around the player's current star and, after a star is finished, plays the journey
 * to the next one. `OnStart` picks between the two: an ordinary visit sets up the buttons and
 * leaves the choice to the player, while "Switch" goes on through `TravelTo` and `Arrive` to the
 * next level. Buttons and table rows share one index, bounded by `StarCount`. `isCanEsc` decides
 * whether the back key may leave the screen.
 */
#include "mainscreen/starmap/StarMapScene.h"

#include <algorithm>

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/BackKey.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/BgTipDialog.h"
#include "mainscreen/starmap/LevelSelectDialog.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

// `TravelTo` stops the endless bobbing by this id, as no handle to the sequence is kept.
constexpr std::string_view kBobId = "StarMapSceneArrowAni";
constexpr Vec2 kBob{0, 10};
constexpr float kBobSeconds = 0.4f;
constexpr float kBobRest = 0.1f;

constexpr float kBetweenButtons = 0.01f;
constexpr float kTintSeconds = 0.3f;
constexpr float kPressedGrey = 0.7f;

constexpr float kTravelPause = 0.3f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kSpinnerDelay = 30;

const StarMapCfg& CfgOf(int star) { return *Global::pStarMapMgr().cfgs.at(star); }

// Begins an event that carries the next level's number, one above the levels passed. The caller
// may add more and has to call `Send`.
SDKAnalytics& Track(std::string_view event) {
  return SDKAnalytics::I()
      .Track(event)
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("IsNew", Global::bFirstDay());
}

}  // namespace

void StarMapScene::Bind(Fields& fields) {
  fields.Required("pScroll", pScroll);
  fields.Required("textLv", textLv);
  fields.Required("textStar", textStar);
  fields.Required("closeBtn", closeBtn);
}

void StarMapScene::OnCreate() {
  textLv->SetText(std::to_string(Storage::MaxLevel() + 1));
  textStar->SetText(std::to_string(Global::pStarMapMgr().GetStarNum()));
  tfRoot = &pScroll->Content().Child("StarMap1");
  tfArrow = &tfRoot->Child("CurPos");
  closeBtn->onClick.Add(this, &StarMapScene::_close);
  BobArrow();
  Track("Map_Click").Send();
}

void StarMapScene::OnStart() {
  // The back key stays off throughout the journey, which ends by starting a level.
  isCanEsc = SceneMgr::GetData() != "Switch";
  if (StarCount() == 0) return;
  if (isCanEsc) {
    // An ordinary visit shows the level to be played next. With 20 levels passed and a star ending
    // at 20, that is 21, in the following star; the journey instead passes 20, so that the map
    // first shows the star just finished and the next one still locked.
    InitMaps_(Storage::MaxLevel() + 1);
  } else if (const int next = InitMaps_(Storage::MaxLevel()) + 1; next < StarCount()) {
    TravelTo(next);
  }
}

void StarMapScene::OnUpdate(float) {
  if (isCanEsc && BackKeyReaches(*closeBtn)) _close(*closeBtn);
}

int StarMapScene::StarCount() const {
  // The smaller count wins, so that an index below it is valid for both `CfgOf` and `ButtonOf`: 12
  // rows and 10 buttons give 10.
  return std::min<int>(Global::pStarMapMgr().cfgs.size(), tfRoot->Child("Maps").ChildCount());
}

Vec2 StarMapScene::ArrowPlace(int star) const {
  // The place is in `tfRoot`'s own space, the parent of the arrow, so it still holds after the map
  // has scrolled.
  return tfRoot->ToLocal(ButtonOf(star).Child("Pos").WorldPosition());
}

int StarMapScene::InitMaps_(int level) {
  // Finds the last star that begins at or before `level`. With stars from 1, 21 and 41, level 25
  // passes the test for 21 and fails it for 41, which gives star 1. Star 0 is taken untested, so
  // the caller makes sure that there is at least one.
  int current = 0;
  while (current + 1 < StarCount() && CfgOf(current + 1).min <= level) ++current;
  InitButtonCfg_(current, level);
  SetArrow(current);

  // The current star's button is ready at once; the others follow outwards in two sequences that
  // run side by side, 0.01 seconds from one button to the next.
  for (const int direction : {-1, 1}) {
    const Sequence spread(this);
    for (int star = current + direction; star >= 0 && star < StarCount(); star += direction) {
      // `star` is captured by value, because the loop has moved on by the time the callback runs.
      spread.AppendInterval(kBetweenButtons).AppendCallback(this, [=, this] { InitButtonCfg_(star, level); });
    }
  }
  return current;
}

// Adds the click handlers as well as the looks, so it is meant to run once for a button.
// `InitMaps_` sees to that: the current star first, then those below and those above it.
void StarMapScene::InitButtonCfg_(int star, int level) {
  Node& node = ButtonOf(star);
  node.SetActive(true);
  node.Child("Text").Get<Text>().SetText(LanguageExtend::Localise(CfgOf(star).name));
  node.Child("StarNum/Text").Get<Text>().SetText(Global::pStarMapMgr().GetStarToString(CfgOf(star)));
  // A star is open as soon as its first level is reached. A locked one can't be pressed and shows
  // the lock in place of its star count.
  SetOpen(star, level >= CfgOf(star).min);
  node.Child("Lock").SetActive(level < CfgOf(star).min);

  MButton& button = node.Get<MButton>();
  button.onClick.Add(this, [this, star](MButton&) { ClickLevelSelect(star); });
  button.onDown.Add(this, &StarMapScene::ClickBtnDown);
  button.onUp.Add(this, &StarMapScene::ClickBtnUp);
  button.GetGraphic()->SetAlpha(0);
  Tweens::FadeTo(*button.GetGraphic(), 1, kTintSeconds);
}

void StarMapScene::SetOpen(int star, bool open) {
  ButtonOf(star).Get<MButton>().SetInteractable(open);
  ButtonOf(star).Child("StarNum").SetActive(open);
}

void StarMapScene::SetArrow(int star) {
  tfArrow->SetLocalPosition(ArrowPlace(star));
  pScroll->CentreOn(ButtonOf(star).WorldPosition());
}

void StarMapScene::BobArrow() {
  Node& image = tfArrow->Child("Image");
  Sequence(this)
      .Append(Tweens::MoveBy(image, kBob, kBobSeconds))
      .AppendInterval(kBobRest)
      .Append(Tweens::MoveBy(image, -kBob, kBobSeconds))
      .SetLoops(Tween::kForever)
      .SetId(kBobId);
}

// The steps take 1.6 seconds: a pause of 0.3, the reveal and the scroll in 0.5, the arrow's move
// and jump together in 0.5, and another pause of 0.3. `star` must be at least 1, as the view
// starts from the star before it.
void StarMapScene::TravelTo(int star) {
  // `Arrive` closes this again.
  SceneMgr::OpenWaiting(0, kSpinnerDelay);
  const auto reveal = [this, star] {
    SetOpen(star, true);
    Node& button = ButtonOf(star);
    Graphic& world = button.Get<Graphic>();
    // The fade from `InitButtonCfg_` lasts 0.3 seconds and began a moment after the map opened, so
    // it can still be running here and would fight the new one over the alpha.
    Tweens::KillOf(world);
    world.SetAlpha(0);
    Tweens::FadeTo(world, 1, kRevealSeconds);
    TweenMgr::FadeTo(button.Child("Lock"), 1, 0, kRevealSeconds);
    button.Child("Sparkles").SetActive(true);
    AudioMgr::I().PlaySound("magic");
  };
  // The view goes ahead, or the new star would open at the edge of a short window.
  const Vec2 from = ButtonOf(star - 1).LocalPosition(), to = ButtonOf(star).LocalPosition();
  const auto follow = [this, from, to](float way) {
    // The point is turned into world space anew at each step, because scrolling moves the map
    // under it.
    pScroll->CentreOn(tfRoot->Child("Maps").ToWorld(Lerp(from, to, way)));
  };

  Sequence(this)
      .AppendInterval(kTravelPause)
      .AppendCallback(this, reveal)
      .Append(Tweens::Value(this, 0, 1, kRevealSeconds, follow))
      .AppendCallback(this, [] { Tweens::Kill(kBobId); })
      .Append(Tweens::MoveTo(*tfArrow, ArrowPlace(star), kJumpSeconds))
      .Join(Tweens::JumpTo(tfArrow->Child("Image"), {}, kJumpHeight, 1, kJumpSeconds))
      .AppendInterval(kTravelPause)
      .OnComplete(this, &StarMapScene::Arrive);
}

void StarMapScene::Arrive() {
  // The bobbing was killed before the jump, since both move the same image. The jump has brought
  // the image back to its origin, so the new bobbing starts from rest.
  BobArrow();
  SceneMgr::CloseWaiting();
  // 0 means that there is no background to tell of, and the level starts at once. Otherwise the
  // start is handed to the dialog as a callback.
  const int background = Global::pBg().IsTip();
  if (background == 0) return GoLevel_();
  using ThemeAndBg::BgTipDialog;
  const Callback<> goLevel{this, &StarMapScene::GoLevel_};
  if (BgTipDialog* tip = SceneMgr::AddNodeOr<BgTipDialog>(BgTipDialog::kLayout, goLevel))
    tip->Show(background, goLevel);
}

void StarMapScene::_close(MButton& button) { SceneMgr::LoadSceneFrom(button, "MainScene"); }

// The number of passed levels is also the index, from 0, of the next one: after 20 levels, index
// 20 is level 21.
void StarMapScene::GoLevel_() { StarMap::PlayLevel(Storage::MaxLevel()); }

void StarMapScene::ClickLevelSelect(int star) {
  auto* dialog = SceneMgr::AddNode<StarMap::LevelSelectDialog>("Prefab/LevelSelectDialog");
  if (!dialog) return;
  // Turned off only once the dialog exists, so that a failed one doesn't leave the back key dead.
  // Closing the dialog turns it on again.
  isCanEsc = false;
  dialog->pDialog->func_callback_close = {this, [this] { isCanEsc = true; }};
  dialog->Init(CfgOf(star));
  dialog->SetWorld(ButtonOf(star).Get<Image>().GetSprite());
  Track("StarMap_Click").Add("StarMap_ID", CfgOf(star).id).Send();
}

void StarMapScene::ClickBtnDown(MButton& button) {
  button.SetGraphicColor(kPressedGrey, kPressedGrey, kPressedGrey, 1, kTintSeconds);
}

void StarMapScene::ClickBtnUp(MButton& button) { button.SetGraphicColor(1, 1, 1, 1, kTintSeconds); }

}  // namespace twinpath
