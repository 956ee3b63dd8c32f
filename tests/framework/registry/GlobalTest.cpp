#include "framework/registry/Global.h"

#include "engine/input/Input.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/events/DispatcherMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/props/PropMng.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/ads/NativeUtils.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"
#include "support/LoggedEvents.h"
#include "support/RecordsTest.h"
#include "support/ScriptedAds.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Advertisements : public RecordsTest {
 protected:
  // The owner decides how long the callback lives; the result goes to the fixture in either case.
  AdCallback Note(const Object& owner) {
    return {&owner, [this](const std::string& result) { results.push_back(result); }};
  }
  void ShowVideo() { Global::ShowRewardedVideo(Note(App()), REWARD_PLACE::AdHint); }
  bool IsInterstitialShownAfter(int seconds) {
    // The clock moves on from the current game time, so successive calls add up.
    game().SetClock(DateTime::Now().AddSeconds(seconds));
    results.clear();
    Global::ShowInterstitial(Note(App()), INTER_PLACE::Settlement);
    game().Step();
    EXPECT_EQ(results.size(), 1u);
    return results == std::vector<std::string>{"succ"};
  }

  std::vector<std::string> results;
};

TEST_F(Advertisements, ThePlacardPaysOnlyWhenWatchedToTheEnd) {
  Load();
  ShowVideo();
  game().Wait(1);
  game().Tap("AdClose");
  game().Wait(0.1f);

  ShowVideo();
  // The key is pressed directly and one frame is run, so that the test can look at the input state
  // just after the placard has used the press.
  App().GetInput().PressBack();
  game().Step();
  EXPECT_FALSE(App().GetInput().BackPressed()) << "the dialog behind the placard would close";
  game().Wait(0.1f);

  ShowVideo();
  // The video pays between 2.8 and 3.2 seconds. Before that the list holds just the two early
  // closings.
  game().Wait(2.8f);
  EXPECT_THAT(results, ElementsAre("close", "close"));
  game().Wait(0.4f);
  EXPECT_THAT(results, ElementsAre("close", "close", "succ"));
  EXPECT_EQ(Storage::TotalAdNum(), 1);
  EXPECT_EQ(AnalyticsEvents("Ads_Return").at(0)["AdsType"], "AdHint");
  EXPECT_FALSE(SceneMgr::pWaiting());
  EXPECT_FALSE(game().FindNode("AdPlacard"));
}

TEST_F(Advertisements, WithoutAVideoTheCallerHearsAtOnce) {
  Setting("rewardedAds", false);
  Load();
  ShowVideo();
  // No frame is run between the request and this check, so the refusal must arrive within the
  // call.
  EXPECT_THAT(results, ElementsAre("fail"));
  EXPECT_FALSE(SceneMgr::pWaiting());
}

TEST_F(Advertisements, OddRepliesAndAVanishedCallerDoNoHarm) {
  ScriptedAds& ads = ScriptedAds::Install(options);
  ads.result = "";
  Load();
  // The owner is a temporary that dies with this statement, so its callback must stay silent,
  // while the overlay still has to close later.
  Global::ShowRewardedVideo(Note(Object()), REWARD_PLACE::AdHint);
  // Malformed replies, and one for another kind of advertisement, must leave the video pending and
  // the overlay open.
  for (const char* reply : {"", "|", "reward", "reward_paid|succ", "inter|succ"}) ads.Reply(reply);
  game().Step();
  EXPECT_TRUE(SceneMgr::pWaiting());

  ads.Reply("reward|succ|huawei");
  game().Step();
  EXPECT_FALSE(SceneMgr::pWaiting());
  EXPECT_THAT(results, testing::IsEmpty());
  EXPECT_EQ(game().Get("HuaweiNextRewardNeedTip"), 1);
}

TEST_F(Advertisements, AVideoThatIsReportedSeveralTimesIsPaidOnce) {
  ScriptedAds::Install(options).result = "close";
  Load();
  auto& button = Build(R"({"use": "Kit/GreenButton"})").Get<MButton>();
  int paid = 0, returns = 0;
  OfferVideo(REWARD_PLACE::AdHint, {button}, {&button, [&] { ++paid; }},
             {.onReturn = {&button, [&] { ++returns; }}});
  // The button is off while the video is pending, which prevents a second request, and comes back
  // after "close".
  EXPECT_FALSE(button.Interactable());
  game().Step();
  EXPECT_TRUE(button.Interactable());

  // Opened by the test itself, after the video's own overlay has gone.
  SceneMgr::OpenWaiting(-1, -1);
  // These late replies contradict each other and report success twice. Payment, count and
  // analytics must still happen once, and the button stays off afterwards.
  for (const char* reply : {"reward|fail", "reward|succ", "reward|succ", "reward|close"})
    ScriptedAds::Reply(reply);
  game().Step();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(Storage::TotalAdNum(), 1);
  EXPECT_EQ(AnalyticsEvents("Ads_Return").size(), 1u);
  EXPECT_FALSE(button.Interactable());
  EXPECT_FALSE(game().FindNode("TipDialog"));
  EXPECT_TRUE(SceneMgr::pWaiting()) << "that overlay was not the video's";
}

TEST_F(Advertisements, InterstitialsArePaced) {
  ScriptedAds::Install(options).interstitialReady = true;
  Load();
  Global::InterstitialcdCooling();
  // The map runs in ascending order, so the highest level passed rises from 3 to 20. The gap is 35
  // seconds each time; the level decides.
  for (const auto& [passed, shown] : std::map<int, bool>{{3, false}, {5, true}, {6, false}, {20, true}}) {
    Storage::SetMaxLevel(passed);
    EXPECT_EQ(IsInterstitialShownAfter(35), shown) << passed;
  }
  // One second less than in the rounds above is too soon after the last one shown.
  EXPECT_FALSE(IsInterstitialShownAfter(34));
  Global::pLevel().SetnCurLv(42);
  // By now 34 + 35 seconds have passed since the last one shown, so time is not what refuses here.
  EXPECT_FALSE(IsInterstitialShownAfter(35));
  // The current level goes back to 41 so that 42 cannot be the reason for the refusals that
  // follow.
  Global::pLevel().SetnCurLv(41);
  Global::SetLoginInterstitial(true);
  EXPECT_FALSE(IsInterstitialShownAfter(35));
  Global::SetLoginInterstitial(false);
  DB::User().D().bExeAd = true;
  EXPECT_FALSE(IsInterstitialShownAfter(35));
}

TEST_F(Advertisements, TheBannerComesAfterTheFirstLevel) {
  Setting("bannerAds", true);
  Load();
  Global::ShowBanner();
  // The banner is enabled but the first level is not yet done, so the call must do nothing.
  EXPECT_FALSE(game().FindNode("AdBanner"));
  Global::pLevel().SetnCurLv(1);
  Global::ShowBanner();
  ASSERT_TRUE(game().FindNode("AdBanner"));
  EXPECT_EQ(game().FindNode("AdBanner")->WorldRect().Size(), Vec2(720, 100));
  AdManagerProxy::I().bannerHide();
  EXPECT_FALSE(game().FindNode("AdBanner"));
}

using GlobalEffects = RecordsTest;

TEST_F(GlobalEffects, FlyingGoldEndsOnTheTrueCount) {
  Load();
  std::vector<std::pair<int, int>> shown;
  DispatcherMgr::On(Events::kUpdateMoney, &App(), [&](int from, int to) { shown.emplace_back(from, to); });
  // The stored count is raised before the animation starts, and the count from before, 500, is
  // where the display begins.
  const int before = Global::pProp().Modify(PropID::Money, 25, false, false);
  bool landed = false;
  Global::AniFlyer(App().Root(), {100, 100}, PropID::Money, before, 25, {&App(), [&] { landed = true; }});
  ASSERT_TRUE(game().WaitUntil([&] { return landed; }));
  // 25 is shown in two steps of 12, giving 512 and 524. The last event does not add to that but
  // sets the true count, 525.
  EXPECT_THAT(shown, ElementsAre(Pair(500, 512), Pair(512, 524), Pair(525, 525)));
}

TEST_F(GlobalEffects, WithoutAChannelTheGameAsksBeforeQuitting) {
  Load();
  NativeUtils::ins().exit();
  game().Wait(1);
  // The request to exit has opened a question and must not quit by itself, even after a second.
  EXPECT_FALSE(App().IsQuitting());
  game().Tap("Yes");
  EXPECT_TRUE(game().WaitUntil([] { return App().IsQuitting(); }, 2));
}

}  // namespace
}  // namespace twinpath
