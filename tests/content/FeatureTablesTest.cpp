/*
 * Checks that the shipped tables agree with the sprites, texts, prefabs and level list that they
 * refer to. The helpers turn a table row into a resource path or compare its rewards with the
 * cells of a dialog. The checks are EXPECTs, so one run reports every bad row instead of stopping
 * at the first.
 */
#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollView.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageManager.h"
#include "framework/registry/Global.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/FestivalMgr.h"
#include "mainscreen/rewards/RewardItem.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/Reward.h"
#include "support/RecordsTest.h"

namespace twinpath {
namespace {

using ThemeAndBg::BgMgr;

/// Loading the shipped tables has checked each by itself. These tests look at what they name elsewhere.
class ShippedFeatureTables : public RecordsTest {
 protected:
  // GoogleTest makes a new fixture for each test, so Load runs again before every one.
  ShippedFeatureTables() { Load(); }

  static void ExpectSprite(const std::string& path) {
    EXPECT_TRUE(App().GetResources().FindSprite(path)) << path;
  }

  /// A template, built where none of its components wakes.
  Node& Shelve(std::string_view path) {
    // The shelf is hidden before the template is built on it; the other way round, components
    // could wake. Each call adds a shelf of its own.
    Node& shelf = App().Root().AddChild("Shelf");
    shelf.SetActive(false);
    return *LoadMgr::LoadRes(path, shelf);
  }

  int CellsOf(std::string_view dialog) { return std::ssize(Shelve(dialog).FindAll<RewardItem>(true)); }

  // Three rewards pass for a dialog with three cells or more and fail for one with two. Each
  // reward also needs a sprite with its id's number: id 7 looks for prop_7.
  static void ExpectShowable(const std::string& rewardText, int cells) {
    const Rewards rewards = ParseRewards(rewardText);
    EXPECT_LE(std::ssize(rewards), cells) << rewardText;
    for (const Reward& reward : rewards)
      ExpectSprite(fmt::format("UI/NeedLoading/prop_{}", static_cast<int>(reward.id)));
  }
};

TEST_F(ShippedFeatureTables, EveryPictureExists) {
  for (const auto& row : DataCfg::cfbt_Backgrounds()) {
    // A background needs two pictures, the icon at the path that BgMgr gives and the one under
    // Backgrounds.
    ExpectSprite(BgMgr::IconPath(row->id));
    ExpectSprite(fmt::format("Backgrounds/Background_{}", row->id));
  }
  for (const auto& row : DataCfg::cfbt_Themes()) ExpectSprite("UI/NeedLoading/" + row->iconName);
  for (const auto& row : DataCfg::cfbt_Tasks())
    ExpectSprite(fmt::format("UI/NeedLoading/task-{}", row->type));
  for (const auto& row : DataCfg::cfbt_PropBuys())
    ExpectSprite(fmt::format("UI/NeedLoading/prop_{}", row->id));
}

TEST_F(ShippedFeatureTables, EveryTextExists) {
  // Only the English texts are read, so a key that is missing in another language goes unnoticed
  // here.
  const auto texts = LoadMgr::LoadJson<std::map<std::string, LanguageData>>("Language/Jsons/English").value();
  // The column is a pointer to a member, which lets one lambda serve tables with different row
  // types. A failure prints the key that was not found.
  const auto expectKeys = [&texts](const auto& table, auto column) {
    for (const auto& row : table) EXPECT_TRUE(texts.contains((*row).*column)) << (*row).*column;
  };
  expectKeys(DataCfg::cfbt_PropBuys(), &cfbt_PropBuy::Description);
  expectKeys(DataCfg::cfbt_Storess(), &cfbt_Stores::name);
  expectKeys(DataCfg::cfbt_Tasks(), &cfbt_Task::desc);
  expectKeys(Global::pStarMapMgr().cfgs, &StarMapCfg::name);
}

TEST_F(ShippedFeatureTables, EveryRewardHasAPictureAndACell) {
  // Each dialog is built once and only its number of cells is kept, since several tables share the
  // popup.
  const int popup = CellsOf("Prefab/CurrencyRewardDialog"), signIn = CellsOf("Prefab/SiginRewardDialog");
  for (const auto& row : DataCfg::cfbt_ChallengeChests()) ExpectShowable(row->rews, popup);
  for (const auto& row : DataCfg::cfbt_FreeGolds()) ExpectShowable(row->rew, popup);
  for (const auto& row : DataCfg::cfbt_StarChests()) ExpectShowable(row->rew, popup);
  for (const auto& row : DataCfg::cfbt_Storess()) ExpectShowable(row->item, popup);
  for (const auto& row : DataCfg::cfbt_SignIns()) ExpectShowable(row->rew, signIn);
  // Tasks and turntable entries may name one reward at most; this limit is fixed here and not
  // counted from a prefab.
  for (const auto& row : DataCfg::cfbt_Tasks()) ExpectShowable(row->rew, 1);
  for (const auto& row : DataCfg::cfbt_Turntables()) ExpectShowable(row->rew, 1);
}

TEST_F(ShippedFeatureTables, TheMapHasAWorldForEachStarAndAStarForEachLevel) {
  const StarMapMgr& map = Global::pStarMapMgr();
  const ScrollView* scroll = Shelve("_ScenePrefab/StarMapScene").FindAll<ScrollView>(true).at(0);
  // Compares counts only: a world in the wrong order would still pass.
  EXPECT_EQ(scroll->Content().Child("StarMap1/Maps").ChildCount(), std::ssize(map.cfgs));
  const Json levels = Json::Parse(App().GetResources().FindText("Json/cfgLevels").value());
  // With 300 entries in cfgLevels, the map must report 300 as its highest level count, so adding
  // levels means extending the stars too.
  EXPECT_EQ(map.GetMaxLvCount(), std::ssize(levels.Items()));
}

TEST_F(ShippedFeatureTables, EveryBackgroundCanBeOwned) {
  for (const auto& row : DataCfg::cfbt_Backgrounds()) {
    SCOPED_TRACE(row->id);
    // kNever marks a way to own the background as closed. At least one of the three ways has to be
    // open.
    const bool byLevel = row->lvUnlock != BgMgr::kNever, forSale = row->buyUnlock != BgMgr::kNever;
    EXPECT_TRUE(row->isFree || byLevel || forSale);
    // The star map offers a background only at the end of a star, and a gift is owned only if it is for sale.
    EXPECT_TRUE(!byLevel || !Where(Global::pStarMapMgr().cfgs, &StarMapCfg::max, row->lvUnlock).empty());
    // Reads as "if there is a tipCondition, then it is for sale"; a row with kNever passes either
    // way.
    EXPECT_TRUE(row->tipCondition == BgMgr::kNever || forSale);
  }
}

TEST_F(ShippedFeatureTables, EveryFestivalHasItsDecorationItsTilesAndAGift) {
  Resources& resources = App().GetResources();
  for (const auto& [festival, packs] : Festival::FestivalMgr::Instance().cfgs) {
    SCOPED_TRACE(NameOf(festival));
    // The enumerator's name is part of the template path, so renaming a festival in the code means
    // renaming its folder as well.
    EXPECT_TRUE(resources.FindTemplate(fmt::format("UI/Festival/{}/Home", NameOf(festival))));
    // Each pack needs exactly 30 sprites, neither fewer nor more; pack 3 is looked up as
    // ImgPack/Img3.
    for (int pack : packs) EXPECT_EQ(resources.FindAtlas(fmt::format("ImgPack/Img{}", pack)).size(), 30);
    const auto own =
        Where(DataCfg::cfbt_Backgrounds(), &cfbt_Background::festivalType, static_cast<int>(festival));
    // One background with a tipCondition is enough. any_of is false for an empty range, so a
    // festival without a background of its own fails too.
    EXPECT_TRUE(std::ranges::any_of(own, [](const auto& row) { return row->tipCondition != BgMgr::kNever; }));
  }
}

}  // namespace
}  // namespace twinpath
