/*
 * Checks how typed values survive the string-keyed store, and when a write is let through.
 */
#include "framework/storage/StorageMgr.h"

#include "playerdata/cloud/DBMgr.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using namespace StorageMgr;
using StorageMgrTest = EngineTest;

TEST_F(StorageMgrTest, BoolsAreOnesAndObjectsAreJson) {
  SetInt("two", 2, false);
  SetObject("list", std::vector{3, 4}, false);
  // A stored 2 reads as false although the default is true: the default covers missing keys only.
  EXPECT_FALSE(GetBool("two", true));
  EXPECT_TRUE(GetBool("missing", true));
  EXPECT_EQ(GetString("list"), "[3,4]");
  EXPECT_THAT(GetObject<std::vector<int>>("missing", "[]"), testing::IsEmpty());
  EXPECT_THROW(GetObject<std::vector<std::string>>("list", "[]"), DataError);
}

TEST_F(StorageMgrTest, MirrorsAreNotWrittenWhileACloudAccountIsInUse) {
  DBMgr::I().bUseLocalStorage = true;
  SetInt("gold", 1, true);
  DBMgr::I().bUseLocalStorage = false;
  // With bUseLocalStorage off, a write flagged true is dropped and 1 stays, while an unflagged
  // write goes through.
  SetInt("gold", 2, true);
  EXPECT_EQ(GetInt("gold"), 1);
  SetInt("gold", 3, false);
  EXPECT_EQ(GetInt("gold"), 3);
}

}  // namespace
}  // namespace twinpath
