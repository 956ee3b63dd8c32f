/*
 * Checks that reward texts and downloaded tables are refused with a DataError as soon as one part
 * is unsound, and that DataCfg then keeps to the shipped table. Init re-reads the files, so it has
 * to follow each write.
 */
#include "mainscreen/tables/DataCfg.h"

#include "engine/data/Serial.h"
#include "framework/loading/File.h"
#include "mainscreen/tables/TableChecks.h"
#include "playerdata/records/Reward.h"
#include "support/RecordsTest.h"

namespace twinpath {
namespace {

using FeatureTables = RecordsTest;

template <class T>
void ExpectRefused(std::string_view table) {
  // Parsing happens inside the expectation too, so a table may be refused while it is read or by
  // the check that follows.
  EXPECT_THROW(CheckTable(FromJson<Table<T>>(Json::Parse(table))), DataError) << table;
}

TEST(RewardTexts, AreReadStrictly) {
  // Commas part the rewards and a bar parts prop from amount: 2|3 means three hints.
  EXPECT_EQ(ParseRewards("0|100,2|3"), (Rewards{{PropID::Money, 100}, {PropID::Hint, 3}}));
  for (const char* text : {"", "0", "0|", "0|1,", "7|1", "0|-1", "0|1|2", "a|1", "0|99999999999"}) {
    EXPECT_THROW(ParseRewards(text), DataError) << text;
  }
}

TEST(TableChecks, RefuseWhatWouldTripAReader) {
  ExpectRefused<cfbt_Theme>(R"([{"id":1,"isFree":1},{"id":1}])");
  ExpectRefused<cfbt_Theme>(R"([{"id":1,"isFree":1},null])");
  ExpectRefused<cfbt_SignIn>(R"([{"id":1,"rew":"0|1"}])");
  ExpectRefused<cfbt_Turntable>(R"([{"id":1,"rew":"0|1,1|1","weight":1}])");
  ExpectRefused<cfbt_Turntable>(R"([{"id":1,"rew":"0|1","weight":0}])");
  // Row 1 claims three levels but lists two ids.
  ExpectRefused<cfbt_Challenge>(
      R"([{"id":1,"lvNum":3,"lvIds":"1|2"},{"id":2,"isHellMode":1,"lvNum":1,"lvIds":"1"}])");
}

TEST_F(FeatureTables, ADownloadedTableIsUsedOnlyWhenItIsSound) {
  Load();
  const Row<cfbt_PropBuy> shipped = DataCfg::cfbt_PropBuys().front();
  // Left without its closing bracket so that both tables below can extend it.
  const std::string threeProps = R"([{"id":1,"price":7,"num":1},{"id":2,"num":1},{"id":3,"num":1})";

  // Well-formed, but it lacks the row with id 6, so the shipped price must remain.
  Util::File::WriteFile("Json/cfbt_PropBuy.json", threeProps + "]");
  DataCfg::Init();
  EXPECT_EQ(DataCfg::cfbt_PropBuys().front()->price, shipped->price);

  Util::File::WriteFile("Json/cfbt_PropBuy.json", threeProps + R"(,{"id":6,"num":1}])");
  DataCfg::Init();
  EXPECT_EQ(DataCfg::cfbt_PropBuys().front()->price, 7);
}

}  // namespace
}  // namespace twinpath
