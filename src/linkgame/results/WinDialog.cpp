/*
 * Runs the end of a won level: it books the win, plays out the rewards and then reveals the
 * buttons. OnStart books and picks the offers, then hands CountStars to Open. From there callbacks
 * lead through the chest, the tasks, the star map, the challenge and the park to showBtn_, and a
 * step with nothing to show calls the next one directly. Along the way `unlocks_` says what to
 * announce and `bOpenCondition` whether anything has interrupted. PassWithout does the booking and
 * moves on without this chain.
 */
#include "linkgame/results/WinDialog.h"

#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/extend/MMath.h"
#include "framework/registry/Global.h"
#include "framework/storage/StorageMgr.h"
#include "linkgame/challenge/ChallengeDialog.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/challenge/ChallengeScene.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/props/PropMng.h"
#include "linkgame/results/LevelLabel.h"
#include "linkgame/results/LevelReport.h"
#include "linkgame/results/Pulse.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "mainscreen/rating/RateUsDialog.h"
#include "mainscreen/rewards/starchest/StarChestMgr.h"
#include "mainscreen/rewards/tasks/TaskCtr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/store/InitRemoveAdvSet.h"
#include "mainscreen/tables/Rows.h"
#include "minigames/park/AmusementParkMgr.h"
#include "minigames/park/UnlockPartyDialog.h"
#include "playerdata/analytics/SDKAttribution.h"
#include "playerdata/records/Milestones.h"
#include "playerdata/records/Storage.h"

namespace twinpath::GameResult {
namespace {

/// Levels passed.
constexpr int kTasksFrom = 5;
constexpr Vec2 kSizeWithTask{500, 698};
constexpr float kButtonPopSeconds = 0.1f;
constexpr int kVideoGold = 150;
/// The main screen's tutorial, and the flag that says it has been seen.
constexpr char kStarMapTutorial[] = "StarMapTeacher";

/// How many levels go by before an offer is made again.
struct Pause {
  int fewest, most;

  // The + 1 lets `most` itself come up, so {4, 6} gives 4, 5 or 6.
  int Draw() const { return MMath::Random(fewest, most + 1); }
};
constexpr Pause kGoldOfferPause{4, 6};
constexpr Pause kChallengeBannerPause{5, 7};

// Hides a node without deactivating it. Alpha alone would leave an invisible button that can still
// be pressed, so both values change together.
void SetCanvasGroupShow(Node& node, bool show) {
  CanvasGroup& group = node.Get<CanvasGroup>();
  group.interactable = show;
  group.alpha = show ? 1 : 0;
}

/// Picks an offer, which stays invisible until the buttons are shown.
void Reserve(Node& offer) {
  // Being active is also the mark of a picked offer: showBtn_ looks for it to decide what to
  // reveal.
  offer.SetActive(true);
  SetCanvasGroupShow(offer, false);
}

}  // namespace

void WinDialog::Bind(Fields& fields) {
  LevelDialog::Bind(fields);
  fields.Required("pStarCountCtrl", pStarCountCtrl);
  fields.Required("pRewardCtrl", pRewardCtrl);
  fields.Required("textLv", textLv);
  fields.Required("taskObj", taskObj);
  fields.Required("btnHome", btnHome);
  fields.Required("btnRestart", btnRestart);
  fields.Required("btnNext", btnNext);
  fields.Required("btnAdv", btnAdv);
  fields.Required("tfParkGo", tfParkGo);
  fields.Required("tfChallengeGo", tfChallengeGo);
  fields.Required("pRemoveSet", pRemoveSet);
  fields.Required("task", task);
  BindClick(fields, "ClickBtnNextLevel", this, &WinDialog::ClickBtnNextLevel);
  BindClick(fields, "ClickBtnRestart", this, &WinDialog::ClickBtnRestart);
  BindClick(fields, "ClickBtnGoHome", this, &WinDialog::ClickBtnGoHome);
  BindClick(fields, "ClickBtnParkGo", this, &WinDialog::ClickBtnParkGo);
  BindClick(fields, "ClickBtnChallengeGo", this, &WinDialog::ClickBtnChallengeGo);
}

void WinDialog::Show() {
  AudioMgr::I().PauseMusic();
  AudioMgr::I().PlaySound("win");
  DispatcherMgr::Emit(Events::kAnimationHintPause);
}

void WinDialog::PassWithout() {
  const ScoreStarProgress& score = *Global::pMain()->pScore;
  BookWin(score.GetScore(), score.GetStarCount());
  // BookWin has only staged the tasks' progress, and no task panel will play it here, so it is
  // settled at once.
  CommitTasks();
  ReportVictory();
  if (Global::isChallengeLv()) {
    ++Global::pChallenge().CurLv;
    return Challenge::ChallengeScene::Open("Banner");
  }
  // StartNextLevel is static and the callback is tied to the main screen, so this works without a
  // dialog object.
  Global::ShowInterstitial({Global::pMain().Get(), [](const std::string&) { StartNextLevel(); }},
                           INTER_PLACE::Settlement);
}

void WinDialog::OnStart() {
  const int stars = Global::pMain()->pScore->GetStarCount();
  // The win is booked before the rest, because InitBtn reads the progress and the announcements
  // read the unlocks.
  unlocks_ = BookWin(Global::pMain()->pScore->GetScore(), stars);

  // This has to come before InitBtn, which reactivates `btnNext` or a banner to mark it as
  // offered. The other buttons wait for showBtn_, so the player cannot leave by them while rewards
  // are still being handed out.
  for (const auto& button : {btnHome, btnRestart, btnNext, btnAdv}) button->GetNode().SetActive(false);
  tfParkGo->SetActive(false);
  tfChallengeGo->SetActive(false);
  ShowLevelNumber(*textLv);
  bOpenCondition = true;
  pRewardCtrl->Init();
  InitBtn(stars);
  pStarCountCtrl->InitCompare();
  Open({this, &WinDialog::CountStars});

  ReportVictory();
}

void WinDialog::ReportVictory() {
  if (!Global::isChallengeLv()) {
    // Levels are indexed from 0 but reported from 1: index 4 goes out as level 5.
    SDKAttribution::I().LevelComplete(Global::pLevel().nCurLv() + 1);
    if (Global::bFirstDay()) SDKAttribution::I().Track("LevelFin_Firstday_Level");
  }
  Global::pMain()->pMenuCtrl->AddUses(LevelReport::BeginOutcome("Level_Victory")).Send();
}

void WinDialog::InitBtn(int stars) {
  const int passed = Storage::MaxLevel();
  // Init runs even when too few levels are passed for the panel to be shown, since its answer also
  // decides about the gold offer.
  const bool taskDone = task->Init();
  if (passed >= kTasksFrom) {
    taskObj->SetActive(true);
    taskObj->Parent()->SetSize(kSizeWithTask);
  }

  // When the star map is about to switch, AnnounceStarMap leads the player away, so neither gold
  // nor a banner is offered.
  const bool mayOffer = !Global::isChallengeLv() && !Global::pStarMapMgr().IsSwitchScene();
  StarChestMgr& chest = Global::pStarChest();
  // The chest gets this level's stars only later, in DistributeChest, so they are added here. With
  // 8 in the chest, 3 earned and a `cNum` of 10, 11 is enough: a reward is coming and the gold
  // offer is left out.
  const bool rewarded = taskDone || chest.Star() + stars >= chest.Get()->cNum;
  if (mayOffer && !rewarded && passed > Storage::WinAdvGoldOpenCondition()) return OfferGold();

  btnAdv->GetNode().Child("Text").SetActive(true);
  // Either this line or OfferGold gives the main button its click handler, and the early return
  // above keeps it from getting both.
  btnAdv->onClick.Add(this, &WinDialog::ClickBtnNextLevel);
  if (mayOffer) OfferBanner();
}

void WinDialog::OfferGold() {
  // The pause starts when the offer is made, whether or not it is taken. At 20 levels passed, a
  // draw of 4 stores 24, and as the test asks for more than that, the next offer can come at 25.
  Storage::SetWinAdvGoldOpenCondition(Storage::MaxLevel() + kGoldOfferPause.Draw());
  Node& offer = btnAdv->GetNode().Child("AdvLayer");
  offer.SetActive(true);
  offer.Child("Text").Get<Text>().SetText(Format("+{0}", kVideoGold));
  btnAdv->onClick.Add(this, &WinDialog::ClickBtnAdvGold);
  Reserve(btnNext->GetNode());
}

void WinDialog::OfferBanner() {
  const int passed = Storage::MaxLevel();
  const auto& challenge = Global::pChallenge();
  const bool chestWaits = passed >= kChallengeFrom && challenge.Dialog() && !challenge.IsReceived();
  // At most one banner is picked. While the challenge banner pauses or has no chest to point at,
  // the park gets its turn; that one has no pause and depends on level and tickets alone.
  if (chestWaits && passed > Storage::WinChallengeBannerOpenCondition()) {
    Storage::SetWinChallengeBannerOpenCondition(passed + kChallengeBannerPause.Draw());
    Reserve(*tfChallengeGo);
  } else if (passed >= kParkFrom && Global::pParkMgr().GetTicketsMaxCount() > 0) {
    Reserve(*tfParkGo);
  }
}

void WinDialog::CountStars() {
  // The stars pop in on their own timers and nothing waits for them. The chain goes on when the
  // chest's bar has moved.
  pStarCountCtrl->InitStar();
  pRewardCtrl->DistributeChest({this, &WinDialog::PayChest});
}

void WinDialog::PayChest() {
  if (!Global::pStarChest().IsCanReceive()) return CountTasks();
  bOpenCondition = false;
  // The bar may change to the next, empty chest only after the reward dialog has reported back,
  // and the tasks wait for that too.
  const auto paid = [this] {
    pRewardCtrl->UpdateChestMax();
    CountTasks();
  };
  Global::pStarChest().OpenRewardDialog(nullptr, {this, paid});
}

void WinDialog::CommitTasks() {
  // Progress staged before the tasks are open is thrown away. If it were kept, it would be counted
  // towards them later.
  Storage::MaxLevel() < kTasksFrom ? Global::pTask().temValue.clear() : Global::pTask().CommitLevel();
}

void WinDialog::CountTasks() {
  if (Storage::MaxLevel() < kTasksFrom) {
    Global::pTask().temValue.clear();
    return AnnounceStarMap();
  }
  const auto counted = [this](bool rewarded) {
    if (rewarded) bOpenCondition = false;
    AnnounceStarMap();
  };
  task->PlayAnim({this, counted});
}

void WinDialog::AnnounceStarMap() {
  // When the map switches, the chain stops at the tip. The announcements and buttons after it are
  // reached only if GoStarMap_ fails to leave.
  if (!Global::pStarMapMgr().IsSwitchScene()) return AnnounceChallenge();
  Global::CreateTipDialog("Language105", false, {this, &WinDialog::GoStarMap_});
}

void WinDialog::AnnounceChallenge() {
  if (!unlocks_.challenge) return AnnouncePark();
  auto* dialog = SceneMgr::AddNode<Challenge::ChallengeDialog>("Prefab/ChallengeDialog");
  // Without a dialog no callback would ever come, and the buttons would stay hidden, so the chain
  // is carried on by hand. AnnouncePark does the same.
  if (!dialog) return AnnouncePark();
  bOpenCondition = false;
  dialog->Show({this, &WinDialog::AnnouncePark});
}

void WinDialog::AnnouncePark() {
  if (!unlocks_.park) return showBtn_();
  auto* dialog = SceneMgr::AddNode<UnlockPartyDialog>("Prefab/UnlockPartyDialog");
  if (!dialog) return showBtn_();
  bOpenCondition = false;
  dialog->Show({this, &WinDialog::showBtn_});
}

void WinDialog::showBtn_() {
  // Still true only if no chest, task reward or unlock dialog has come up along the chain.
  if (bOpenCondition) RateUsDialog::ShowRate();
  for (const auto& button : {btnHome, btnRestart, btnAdv}) {
    button->GetNode().SetActive(true);
    Pulse(button->GetNode(), 0, kButtonPopSeconds);
  }
  for (Node* offer : {&btnNext->GetNode(), tfChallengeGo.Get(), tfParkGo.Get()}) {
    // An inactive node was not picked by InitBtn. Without a gold offer, for example, `btnNext`
    // stays away because `btnAdv` itself leads to the next level.
    if (!offer->IsActive()) continue;
    SetCanvasGroupShow(*offer, true);
    Pulse(*offer, 0, kButtonPopSeconds);
  }
}

void WinDialog::ClickBtnNextLevel(MButton& button) {
  if (Global::isChallengeLv()) {
    // This way shows no interstitial and acts at once, so the button is switched off first: a
    // second press would raise `CurLv` again.
    button.SetInteractable(false);
    return NextChallengeLevel_();
  }
  AfterInterstitial(button, INTER_PLACE::Settlement, {this, &WinDialog::NextLevel_});
}

void WinDialog::ClickBtnRestart(MButton& button) {
  AfterInterstitial(button, INTER_PLACE::Settlement, {this, &WinDialog::CloseAndReplay});
}

void WinDialog::ClickBtnGoHome(MButton& button) {
  AfterInterstitial(button, INTER_PLACE::Settlement, {this, &WinDialog::GoHome_});
}

void WinDialog::ClickBtnParkGo(MButton& button) {
  AfterInterstitial(button, INTER_PLACE::AdInterstitial, {this, &WinDialog::goAmusementPark_});
}

void WinDialog::ClickBtnChallengeGo(MButton& button) {
  AfterInterstitial(button, INTER_PLACE::Settlement, {this, &WinDialog::goChallenge_});
}

void WinDialog::ClickBtnAdvGold(MButton& button) {
  OfferVideo(REWARD_PLACE::AdNextGiveCoin, {button}, {this, &WinDialog::PayVideoGold});
}

void WinDialog::PayVideoGold() {
  AudioMgr::I().PlaySound("getRew");
  // The gold is booked before the coins fly and the dialog closes, so the player has it even if
  // the animation is cut short.
  const int before = Global::pProp().Modify(PropID::Money, kVideoGold, false, false);
  Global::AniFlyer(*Global::pMain()->tfGold, btnAdv->GetNode().WorldPosition(), PropID::Money, before,
                   kVideoGold);
  // Having watched a video, the player goes on without the interstitial that ClickBtnNextLevel
  // would show.
  NextLevel_();
}

// The callback belongs to the main screen and not to the dialog, because it has to run once the
// dialog has closed.
void WinDialog::NextLevel_() { Close({Global::pMain().Get(), &WinDialog::StartNextLevel}); }

void WinDialog::StartNextLevel() {
  AudioMgr::I().ResumeMusic();
  // The index moves on before InitLevel and SaveData, so that both find the new level.
  Global::pLevel().SetnCurLv(Global::pLevel().nCurLv() + 1);
  Global::pMain()->InitLevel();
  Global::pRecordMgr().SaveData();
  Global::SetLoginInterstitial(false);
}

void WinDialog::NextChallengeLevel_() {
  ++Global::pChallenge().CurLv;
  goChallenge_();
}

void WinDialog::GoStarMap_() {
  // The flag chooses both the scene and the data left for it: a player who has seen the tutorial
  // goes to the map, any other to the main screen with the tutorial's name. The data is set before
  // leaving so that the next scene can find it.
  const bool taught = StorageMgr::GetBool(kStarMapTutorial);
  SceneMgr::SetData(taught ? "Switch" : kStarMapTutorial);
  if (LeaveFor(taught ? "StarMapScene" : "MainScene")) return;
  // Without the map the dialog goes on as after any other level.
  SceneMgr::GetData();
  AnnounceChallenge();
}

void WinDialog::goChallenge_() {
  // Tested while the dialog is still open. If it closed first and the map screen were missing, the
  // player would be left without buttons to go on.
  if (!SceneMgr::HasScreen(Global::pChallenge().MapScreen())) return KeepWaysOpen();
  Close();
  // Ends the pause that Show began, as StartNextLevel does for the way that stays on this screen.
  AudioMgr::I().ResumeMusic();
  Challenge::ChallengeScene::Open("Banner");
}

}  // namespace twinpath::GameResult
