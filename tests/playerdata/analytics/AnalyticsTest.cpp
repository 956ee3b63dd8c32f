/*
 * Sends analytics and attribution events and reads them back from the log. An event is built as a
 * chain of calls that ends in Send or UserSet, and nothing of one chain may turn up in the next.
 */
#include "desktop/EventLog.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/analytics/SDKAttribution.h"
#include "support/LoggedEvents.h"
#include "support/RecordsTest.h"

namespace twinpath {
namespace {

using Analytics = RecordsTest;
using testing::ElementsAre;

TEST_F(Analytics, AnEventCarriesOnlyItsOwnProperties) {
  Load();
  SDKAnalytics::I().Track("").Add("PlayDays", 3).UserSet();
  // A repeated key keeps its last value, and level 0 is reported as 1.
  SDKAnalytics::I().Track("A").Add("x", 1).Add("x", 2).RecordLevel(0).Send();
  EXPECT_THAT(AnalyticsEventNames(), ElementsAre("A"));
  EXPECT_THAT(AnalyticsEvents("A"), ElementsAre(Json::Parse(R"({"x":2,"LevelMode":"Common","Level_ID":1})")));
}

TEST_F(Analytics, AttributionCountsAcrossRestarts) {
  for (int start = 0; start < 2; ++start) {
    game().Restart();
    SDKAttribution::I().TrackOne("Function_In_Task");
    // Three videos in each of two runs make six. The event for five can come only if the count
    // outlives the restart.
    for (int video = 0; video < 3; ++video) SDKAttribution::I().AdRewardAD_Times();
  }
  EXPECT_THAT(AttributionEventNames(), ElementsAre("Function_In_Task", "AdRewardAD_Times_5"));
}

TEST_F(Analytics, TheLogDoesNotGrowWithoutEnd) {
  game();
  const std::string filler(EventLog::kFullSize / 2, 'x');
  // Each event fills half the log, so two overflow it. Older events have to give way, and after
  // seven only the last, with i = 6, is left.
  for (int i = 0; i < 7; ++i) SDKAnalytics::I().Track("Big").Add("filler", filler).Add("i", i).Send();
  ASSERT_EQ(AnalyticsEvents("Big").size(), 1u);
  EXPECT_EQ(AnalyticsEvents("Big")[0]["i"], 6);
}

}  // namespace
}  // namespace twinpath
