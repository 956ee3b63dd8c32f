#include "engine/ui/Text.h"
#include "playerdata/cloud/InitUserInfoComparisonSet.h"
#include "playerdata/records/DB.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

/// The name entry takes a name of any length, so each place that shows it must keep it readable.
class PlayerNameTest : public GameTest,
                       public testing::WithParamInterface<std::tuple<const char*, const char*>> {
 protected:
  PlayerNameTest() {
    const auto [language, letter] = GetParam();
    for (int i = 0; i < 200; ++i) name += letter;
    game().Set("LanguageIdentify", language);
  }

  /// The name shows cut to one line of its node, at the size its layout gives it.
  Text& ExpectShownOnOneLine(std::string_view path) {
    Node* node = game().FindNode(path);
    if (!node) throw DriveError(fmt::format("{} is not on screen", path));
    Text& text = node->Get<Text>();
    text.GetMesh();
    EXPECT_EQ(text.Value(), name) << path;
    EXPECT_EQ(text.Lines().size(), 1u) << path;
    EXPECT_EQ(text.FittedFontSize(), text.FontSize()) << path;
    EXPECT_LE(text.FittedSize().x, node->Size().x + 0.01f) << path;
    EXPECT_GT(text.FittedSize().x, node->Size().x - 2 * text.FontSize()) << path;
    return text;
  }

  std::string name;
};

TEST_P(PlayerNameTest, ALongNameStaysOnOneLineAtItsSizeWhereverItIsShown) {
  StartAtMainScreen(game(), 26);
  game().Tap("RankingBtn");
  AwaitDialog(game(), "SetNameDialog");
  game().Type(name);
  game().Tap("SetNameDialog/Panel/TrueBtn");
  AwaitDialog(game(), "RankingListDialog");
  EXPECT_EQ(game().Get("User_LocalName"), name);

  game().Wait(0.2f);
  const Text& own = ExpectShownOnOneLine("RankingListDialog/Panel/Player/Name");
  const Text* rival = nullptr;
  for (Node& row : game().FindNode("RankingListDialog/Panel/List/Content")->Children()) {
    if (!row.Child("Root").IsActiveInScene()) continue;
    Text& text = row.Child("Root/Name").Get<Text>();
    if (text.Value() == name) {
      ExpectShownOnOneLine(row.Child("Root/Name").Path());
    } else {
      rival = &text;
    }
  }
  ASSERT_TRUE(rival);
  EXPECT_EQ(own.FittedFontSize(), rival->FittedFontSize());
  game().Back();
  AwaitClosed(game(), "RankingListDialog");

  ExpectShownOnOneLine("MainScene/Player/Name");
  game().Tap("Player");
  AwaitDialog(game(), "UserDetailInfoDialog");
  ExpectShownOnOneLine("UserDetailInfoDialog/Panel/Who/Name");

  // After a sign-in, the account's column of the choice between two saves shows the name too.
  const DBStruct::User& user = DB::User().D();
  AddRequiredTop<InitUserInfoComparisonSet>("Prefab/LoginComparisonDialog")
      .Init(user, DB::StarMap().D(), DB::Backpack().D(), user, DB::StarMap().D(), DB::Backpack().D());
  AwaitDialog(game(), "LoginComparisonDialog");
  ExpectShownOnOneLine("LoginComparisonDialog/Panel/Online/Head/Name");
}

INSTANTIATE_TEST_SUITE_P(, PlayerNameTest,
                         testing::Combine(testing::Values("English", "ChineseSimplified"),
                                          testing::Values("W", "王")));

}  // namespace
}  // namespace twinpath
