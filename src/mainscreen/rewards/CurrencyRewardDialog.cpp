/*
 * Presents rewards in a chest that opens, and ends with either a plain receipt or a second grant
 * for a video. `Show` splits the rewards, picks buttons and chest, and opens the dialog; then
 * `OpenChest` throws the content out. The rewards must have been granted before `Show`: `_receive`
 * only passes the old counts and the amounts to `ModifyShow`, while `GrantAgain` also calls
 * `Modify`. `rews` and `iNums` run in parallel and are filled by appending, so one dialog serves
 * one `Show`.
 */
#include "mainscreen/rewards/CurrencyRewardDialog.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/store/StoreDialog.h"
#include "mainscreen/store/StoresMgr.h"
#include "playerdata/records/DB.h"

namespace twinpath {
namespace {

constexpr size_t kCellsInARow = 3;
// Where the buttons stand below a single row.
constexpr Vec2 kMainButtonPlace{0, -260};
constexpr Vec2 kSmallButtonPlace{0, -338};

constexpr Vec2 kLandingPlace{0, 15};
constexpr Vec2 kBadgeBesideCells{215, 167};
constexpr float kJumpHeight = 250;
constexpr float kJumpSeconds = 0.5f;
// The cells leave the chest in a stack, and fan out in flight.
constexpr float kStackedSpacing = -120;
constexpr float kCellSpacing = 20;
constexpr float kRowSpacing = 5;

bool IsInLinkGame() { return SceneMgr::sCurSceneName().ends_with("GameScene"); }

}  // namespace

void CurrencyRewardDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("adBtn", adBtn);
  fields.Required("receiveBtn", receiveBtn);
  fields.Required("smallReceiveBtn", smallReceiveBtn);
  fields.Required("objLight", objLight);
  fields.Required("itemsTar", itemsTar);
  fields.Required("itemsGL", itemsGL);
  fields.Required("item1HL", item1HL);
  fields.Required("item2HL", item2HL);
  fields.Required("items", items);
  fields.Required("ads", ads);
  fields.Required("ordinaryAnim", ordinaryAnim);
  fields.Required("challengeAnim", challengeAnim);
  fields.Required("hellChallengeAnim", hellChallengeAnim);
}

void CurrencyRewardDialog::OnCreate() {
  DialogBase::OnCreate();
  adBtn->onClick.Add(this, &CurrencyRewardDialog::_ad);
  receiveBtn->onClick.Add(this, &CurrencyRewardDialog::_receive);
  smallReceiveBtn->onClick.Add(this, &CurrencyRewardDialog::_receive);
}

void CurrencyRewardDialog::Show(std::vector<int> countsBefore, Rewards rewards, REWARD_PLACE videoPlace,
                                bool isExeAd, bool isChallenge) {
  Check(countsBefore.size() == rewards.size(), "each reward needs its count before the grant");
  AudioMgr::I().PlaySound("clickRew");
  place = videoPlace;
  bool removesAds = false;
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Removal of ads gets no cell. Skipping it in both lists keeps the pairs together: counts {10,
    // 0, 3} with it in the middle leave {10, 3}.
    if (rewards[i].id == PropID::ExeAd) {
      removesAds = true;
    } else {
      rews.push_back(rewards[i]);
      iNums.push_back(countsBefore[i]);
    }
  }
  // The pause lasts until `_close`, which lifts it unless the store is open.
  if (removesAds && IsInLinkGame()) DispatcherMgr::Emit(Events::kPauseGame, true);

  // With a video on offer the player picks between it and the small receive button; without one
  // the large receive button stands alone.
  const bool offersVideo = place != REWARD_PLACE::None;
  objLight->SetActive(!isChallenge);
  adBtn->GetNode().SetActive(offersVideo);
  smallReceiveBtn->GetNode().SetActive(offersVideo);
  receiveBtn->GetNode().SetActive(!offersVideo);
  FillCells();

  const Chest chest = ChooseChest(isChallenge);
  for (const Ref<Animation>& each : {ordinaryAnim, challengeAnim, hellChallengeAnim}) {
    each->GetNode().SetActive(each == chest.animation);
  }
  chest.animation->Play(chest.closed);
  const bool withBadge = removesAds && !Global::pStores().ExeAd();
  Open({this, [=, this] { OpenChest(chest, isExeAd, withBadge); }});
}

void CurrencyRewardDialog::FillCells() {
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->GetNode().SetActive(i < rews.size());
    if (i < rews.size()) items[i]->Init(rews[i].id, rews[i].count);
  }
  // Four rewards or more keep the second row and the buttons' own places; up to three need one
  // row, and the buttons move to fit it.
  if (rews.size() > kCellsInARow) return;
  item2HL->GetNode().SetActive(false);
  adBtn->GetNode().SetLocalPosition(kMainButtonPlace);
  receiveBtn->GetNode().SetLocalPosition(kMainButtonPlace);
  smallReceiveBtn->GetNode().SetLocalPosition(kSmallButtonPlace);
}

CurrencyRewardDialog::Chest CurrencyRewardDialog::ChooseChest(bool isChallenge) const {
  // The last value is the wait in seconds between the start of the opening clip and the content's
  // appearance.
  if (!isChallenge) return {ordinaryAnim, "bag3idle", "bag3open1", "bag3idle2", 0.2f};
  if (Global::pChallenge().IsHellMode())
    return {hellChallengeAnim, "boxidle", "box1open1", "boxidle2", 0.05f};
  return {challengeAnim, "bag4idle", "bag4open1", "bag4idle2", 0.05f};
}

void CurrencyRewardDialog::OpenChest(const Chest& chest, bool isExeAd, bool withBadge) {
  // When `isExeAd` is set, the badge itself flies out and no cells are revealed; otherwise the
  // cells fly, and the badge may stand beside them.
  const Ref<Node> target = isExeAd ? ads : itemsTar;
  const auto reveal = [=, this] {
    target->SetActive(true);
    if (isExeAd) return;
    ads->SetLocalPosition(kBadgeBesideCells);
    ads->SetActive(withBadge);
  };
  chest.animation->Play(chest.opening);
  // Stacks the cells before they are revealed, so that they don't first appear with an earlier
  // spacing.
  SpreadCells(0);
  // The jump and the fanning out run together, so an ordinary chest takes 0.2 + 0.5 = 0.7 seconds
  // before its open clip plays.
  Sequence(this)
      .AppendInterval(chest.seconds)
      .AppendCallback(this, reveal)
      .Append(Tweens::JumpTo(*target, kLandingPlace, kJumpHeight, 1, kJumpSeconds))
      .Join(Tweens::Value(this, 0, 1, kJumpSeconds, [this](float progress) { SpreadCells(progress); }))
      .AppendCallback(this, [chest] { chest.animation->Play(chest.open); });
}

void CurrencyRewardDialog::SpreadCells(float progress) {
  // Halfway, at 0.5, the spacing is -50 between cells and -57.5 between rows.
  item1HL->spacing = item2HL->spacing = glm::mix(kStackedSpacing, kCellSpacing, progress);
  itemsGL->spacing = {0, glm::mix(kStackedSpacing, kRowSpacing, progress)};
}

void CurrencyRewardDialog::_receive() {
  AudioMgr::I().PlaySound("getRew");
  // Keeps a second tap from receiving twice while the dialog closes.
  for (const Ref<MButton>& button : {adBtn, receiveBtn, smallReceiveBtn}) button->SetInteractable(false);
  for (size_t i = 0; i < rews.size(); ++i) Global::pProp().ModifyShow(rews[i].id, iNums[i], rews[i].count);
  _close();
}

void CurrencyRewardDialog::_ad() {
  OfferVideo(place, {adBtn, receiveBtn, smallReceiveBtn}, {this, &CurrencyRewardDialog::GrantAgain});
}

void CurrencyRewardDialog::GrantAgain() {
  AudioMgr::I().PlaySound("getRew");
  for (const auto& [kind, count] : rews) {
    // What `Modify` returns serves as the count before this second grant, since `iNums` predates
    // the first.
    int before = Global::pProp().Modify(kind, count, false, true);
    Global::pProp().ModifyShow(kind, before, count);
  }
  DB::Backpack().Send();
  _close();
}

void CurrencyRewardDialog::_close() {
  for (const Ref<RewardItem>& item : items) item->FlyCoins();
  // After a purchase the store still covers the board, and the clock must not run behind it.
  if (IsInLinkGame() && !StoreDialog::IsOpen()) DispatcherMgr::Emit(Events::kPauseGame, false);
  Close(closeCallback);
}

}  // namespace twinpath
