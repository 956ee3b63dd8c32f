/*
 * Pictures the settings, the help pages, the player's profile and very long names. Most dialogs
 * are reached by taps from the main screen, while the name and login comparison dialogs are added
 * directly. The comparison sets an invented record against the saved one.
 */
#include "drive/Navigation.h"
#include "engine/text/Unicode.h"
#include "engine/ui/ScrollView.h"
#include "framework/dialogs/SceneMgr.h"
#include "gallery/Tour.h"
#include "playerdata/cloud/InitUserInfoComparisonSet.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"
#include "playerdata/settings/SetNameDialog.h"

namespace twinpath {

TOUR(Settings) {
  Driver& game = tour.Game();
  StartAtMainScreen(game, 26);
  game.Tap("SetBtn");
  game.Tap("MusicBtn");
  tour.Picture("SettingDialog");
  game.Tap("ExpandBtn");
  tour.Picture("SettingDialog-Languages");
  // The same button folds the language list away again, before the picture button is tapped.
  game.Tap("ExpandBtn");
  game.Tap("PictureBtn");
  tour.Picture("ChooseImageDialog");
  game.Tap("OkBtn");

  game.Tap("HowToPlayBtn");
  tour.Picture("HelpDialog");
  auto& pages = game.FindNode("Pages")->Get<ScrollView>();
  // Offsets are taken from the scroll range, so halfway and the end stay right if the pages change
  // in length.
  pages.SetOffset(pages.MaxOffset() / 2.f);
  tour.Picture("HelpDialog-Props");
  pages.SetOffset(pages.MaxOffset());
  tour.Picture("HelpDialog-Mechanics");
}

TOUR(Profile) {
  Driver& game = tour.Game();
  game.Set("Prop_Money", 1250);
  StartAtMainScreen(game, 26);
  AddRequired<SetNameDialog>("Prefab/SetNameDialog").Show();
  game.Type("Robin");
  tour.Picture("SetNameDialog");
  game.Tap("TrueBtn");
  game.Tap("Player");
  tour.Picture("UserDetailInfoDialog");
  game.Tap("SignInBtn");
  tour.Picture("LoginDialog");
  game.Tap("GoogleBtn");
  tour.Picture("LoginDialog-NotConnected");
  game.Tap("Yes");

  // The desktop has no accounts, so the tour makes one up.
  Storage::SetLoginPlatform("google");
  // A copy, so the raised level belongs to the invented account and the saved user stays as it
  // was.
  DBStruct::User user = DB::User().D();
  user.maxlv = 112;
  DBStruct::Backpack backpack;
  backpack.prop = {{"Money", 8420}, {"Refresh", 12}, {"Hint", 3}, {"Atlas", 9}};
  // Init takes two sets of three records: first the invented user and backpack with the saved star
  // map, then all three as saved. The star map is therefore the same on both sides.
  AddRequiredTop<InitUserInfoComparisonSet>("Prefab/LoginComparisonDialog")
      .Init(user, DB::StarMap().D(), backpack, DB::User().D(), DB::StarMap().D(), DB::Backpack().D());
  tour.Picture("LoginComparisonDialog");
}

// The name entry takes up to 200 characters, which each place cuts to its width.
TOUR(LongNames) {
  Driver& game = tour.Game();
  for (const auto& [suffix, part] :
       {std::pair("LongName", U"Maximilian "), std::pair("LongChineseName", U"欧阳")}) {
    std::u32string name;
    while (name.size() < 200) name += part;
    // The loop adds whole parts and may overshoot: 19 times the 11 characters of "Maximilian "
    // makes 209, cut here to 200. The Chinese part of two characters lands on 200 exactly. Cutting
    // before the UTF-8 encoding keeps characters whole.
    name.resize(200);
    game.Restart();
    game.Set("User_LocalName", EncodeUtf8(name));
    StartAtMainScreen(game, 26);
    tour.Picture(std::string("MainScene-") + suffix);
    game.Tap("Player");
    tour.Picture(std::string("UserDetailInfoDialog-") + suffix);
    game.Back();
    game.Tap("RankingBtn");
    tour.Picture(std::string("RankingListDialog-") + suffix);
  }
}

}  // namespace twinpath
