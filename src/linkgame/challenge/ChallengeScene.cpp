/*
 * Shows the map of the running challenge and leads from it to a level, to the main screen or into
 * hell mode. Init reads the saved progress from ChallengeMgr, places the levels and the chest, and
 * then plays what comes next: the arrow's jump or the chest's opening. Leaving and playing are
 * locked together meanwhile, and a callback from the arrow, the chest or the hell dialog unlocks
 * them.
 */
#include "linkgame/challenge/ChallengeScene.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/extend/MMath.h"
#include "framework/extend/StringExtend.h"
#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/challenge/EnterHellChallengeDialog.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/Storage.h"

namespace twinpath::Challenge {
namespace {

constexpr std::string_view kBobbing = "ChallengeSceneArrowAni";
constexpr Vec2 kBob{0, 20};
constexpr float kBobSeconds = 0.4f, kBobRestSeconds = 0.1f;
constexpr Vec2 kAboveLevel{0, 90};
constexpr float kJumpHeight = 200, kJumpSeconds = 0.5f, kSecondsBeforeJump = 0.5f;
constexpr float kPopSeconds = 0.3f;

/// A place for each level, and last the chest's. A map with too few has the levels spread along its road.
std::vector<Vec2> PlacesOn(const cfbt_ChallengePos& map, int levels) {
  const std::vector<Vec2> marked = StringExtend::ToVector2(map.poses, '|');
  const float count = marked.size();
  // The chest needs a place too, so exactly as many marks as levels is too few. Spare marks are
  // kept: with 10 marks and 6 levels, the levels take the first 6 and the chest the tenth.
  if (count > levels) return marked;
  std::vector<Vec2> spread;
  // `count` is a float, so the fractions are not cut to 0: 5 marks for 10 levels give 0, 0.08,
  // 0.16 and so on up to 0.8, which is the chest's.
  for (int i = 0; i <= levels; ++i) spread.push_back(MMath::Lerp(marked, (count - 1) / count * i / levels));
  return spread;
}

ChestItem::State ChestState(const ChallengeMgr& challenge) {
  if (challenge.MaxLv() < challenge.cfg->lvNum) return ChestItem::State::Locked;
  return challenge.IsReceived() ? ChestItem::State::Received : ChestItem::State::Ready;
}

// With 3 levels cleared, indices 0 to 2 are Cleared, 3 is Current and the rest Locked. Once all
// are cleared, none is Current.
LvItem::State LevelState(int index, int cleared) {
  if (index < cleared) return LvItem::State::Cleared;
  return index == cleared ? LvItem::State::Current : LvItem::State::Locked;
}

}  // namespace

void ChallengeScene::Open(const char* openType) {
  // A map that does not load is not reported as opened.
  if (!SceneMgr::LoadScene(Global::pChallenge().MapScreen())) return;
  SDKAnalytics::I()
      .Track("Challenge_Open")
      .Add("OpenType", openType)
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

void ChallengeScene::Bind(Fields& fields) {
  fields.Required("closeBtn", closeBtn);
  fields.Optional("hellBtn", hellBtn);
  fields.Optional("hellAnim", hellAnim);
  fields.Required("arrow", arrow);
  fields.Required("bg", bg);
  fields.Required("lvs", lvs);
  fields.Required("chest", chest);
  fields.Required("goal", goal);
}

void ChallengeScene::OnCreate() {
  Node& pin = arrow->Child(0);
  Sequence(this)
      .Append(Tweens::BlendMoveBy(pin, kBob, kBobSeconds))
      .AppendInterval(kBobRestSeconds)
      .Append(Tweens::BlendMoveBy(pin, -kBob, kBobSeconds))
      .SetLoops(Tween::kForever)
      .SetId(kBobbing);
  closeBtn->onClick.Add(this, &ChallengeScene::close);
  if (hellBtn) hellBtn->onClick.Add(this, &ChallengeScene::hell);
}

void ChallengeScene::OnUpdate(float) {
  // The press that closes a dialog unlocks the map, and must not leave it as well.
  const bool isInFront = SceneMgr::showingDialogs().empty() && !SceneMgr::IsSwitching();
  if (App().GetInput().BackPressed() && isCanEsc && isInFront && closeBtn->Interactable()) close(*closeBtn);
}

void ChallengeScene::Init() {
  const ChallengeMgr& challenge = Global::pChallenge();
  // Hell mode burns the same layout: its map has the same road, through a land of its own.
  const std::string maps = challenge.IsHellMode() ? "UI/NeedLoading/Hell/" : "UI/NeedLoading/";
  bg->SetSprite(LoadMgr::LoadSprite(maps + challenge.posCfg->bgName));
  const std::vector<Vec2> places = PlacesOn(*challenge.posCfg, challenge.cfg->lvNum);
  ShowLevels(places);

  const ChestItem::State chestState = ChestState(challenge);
  goal->SetActive(chestState == ChestItem::State::Locked);
  // Locked before `arrow_` runs, since that may unlock at once: with no level cleared there is no
  // jump to wait for. With all cleared it hides the arrow without calling back, and the chest's
  // `afterReward` unlocks instead.
  lock(chestState != ChestItem::State::Received);
  isShowHellBtn(chestState == ChestItem::State::Received);
  arrow_(LevelAt(challenge.MaxLv() - 1), LevelAt(challenge.MaxLv()), {this, [this] { lock(false); }});
  const auto afterReward = [this] {
    isShowHellBtn(true);
    lock(false);
  };
  chest->Init(challenge.chestCfg, chestState, places.back(), {this, afterReward});
}

void ChallengeScene::ShowLevels(const std::vector<Vec2>& places) {
  const ChallengeMgr& challenge = Global::pChallenge();
  // A downloaded challenge may have more or fewer levels than the layout has nodes.
  const size_t levels = challenge.cfg->lvNum;
  while (lvs.size() < levels) lvs.emplace_back(CopyOf(*lvs.front(), *lvs.front()->GetNode().Parent()));
  // A surplus node is hidden while the list still reaches it, as dropping the entry alone would
  // not hide it.
  for (; lvs.size() > levels; lvs.pop_back()) lvs.back()->GetNode().SetActive(false);

  for (int i = 0; i < std::ssize(lvs); ++i) {
    lvs[i]->Init(LevelState(i, challenge.MaxLv()), i, places[i]);
    lvs[i]->clickCallback = {this, &ChallengeScene::StartLevel};
  }
}

// Init also asks for -1, when nothing is cleared, and for the index after the last, when
// everything is.
LvItem* ChallengeScene::LevelAt(int index) const {
  return index >= 0 && index < std::ssize(lvs) ? lvs[index].Get() : nullptr;
}

void ChallengeScene::arrow_(const LvItem* sLv, LvItem* eLv, Callback<> cback) {
  if (!eLv) return arrow->SetActive(false);
  // `cback` is copied because the jump ends long after `arrow_` has returned.
  const auto land = [eLv, cback] {
    eLv->Ready();
    cback();
  };
  arrow->SetLocalPosition((sLv ? sLv : eLv)->GetNode().LocalPosition() + kAboveLevel);
  if (!sLv) return land();
  Tweens::JumpTo(*arrow, eLv->GetNode().LocalPosition() + kAboveLevel, kJumpHeight, 1, kJumpSeconds)
      .SetDelay(kSecondsBeforeJump)
      .OnComplete(eLv, land);
}

void ChallengeScene::lock(bool isLock) {
  isCanEsc = !isLock;
  closeBtn->SetInteractable(!isLock);
}

void ChallengeScene::isShowHellBtn(bool isShow) {
  if (!hellBtn) return;
  hellBtn->GetNode().SetActive(isShow);
  if (!isShow) return;
  TweenMgr::ScaleMinToMax(hellAnim->GetNode(), 0, 1, kPopSeconds).OnComplete(this, [this] {
    hellAnim->Play("Jump");
  });
}

void ChallengeScene::StartLevel(int index) {
  if (!isCanEsc) return;
  lock(true);
  // The flag and `CurLv` are set before the load, as LevelMgr picks the level by them. If no
  // switch begins, the flag goes back and the map is unlocked, while `CurLv` keeps the tapped
  // index.
  const bool wasChallengeLv = Global::isChallengeLv();
  Global::SetIsChallengeLv(true);
  Global::pChallenge().CurLv = index;
  const bool isSwitching = Global::pChallenge().IsHellMode()
                               ? SceneMgr::LoadScene("HellGameScene", "HellChallenge")
                               : SceneMgr::LoadScene("GameScene", "Challenge");
  if (isSwitching) return;
  Global::SetIsChallengeLv(wasChallengeLv);
  lock(false);
}

void ChallengeScene::close(MButton& button) {
  // The endless bobbing is stopped by its id only once the switch has begun, so the arrow goes on
  // moving if the player stays.
  if (SceneMgr::LoadSceneFrom(button, "MainScene")) Tweens::Kill(kBobbing);
}

void ChallengeScene::hell(MButton& button) {
  auto* dialog = SceneMgr::AddNode<EnterHellChallengeDialog>("Prefab/EnterHellChallengeDialog");
  if (!dialog) return;
  button.SetInteractable(false);
  lock(true);
  const auto onAnswer = [this](bool entered) {
    // After entering, the map stays locked, because the dialog loads the hell map next.
    if (entered) return Tweens::Kill(kBobbing);
    lock(false);
    hellBtn->SetInteractable(true);
  };
  dialog->cback = {this, onAnswer};
  dialog->Show();
}

}  // namespace twinpath::Challenge
