#pragma once

#include <string>

/// The rows of the feature tables. `playerdata/records/Reward.h` reads their reward texts.
namespace twinpath {

/// A background of the link game.
struct cfbt_Background {
  int id = 0;
  /// The list is sorted by it.
  int order = 0;
  /// A `FestivalType`; 0 for an ordinary background.
  int festivalType = 0;
  int isFree = 0;
  /// Owned once this many levels are passed; -1 for never.
  int lvUnlock = 0;
  /// The price in gold; 0 for a video, -1 when it is not for sale.
  int buyUnlock = 0;
  /// -1 when it is never a festival's gift.
  int tipCondition = 0;

  void Describe(auto&& field) {
    field("id", id);
    field("order", order);
    field("festivalType", festivalType);
    field("isFree", isFree);
    field("lvUnlock", lvUnlock);
    field("buyUnlock", buyUnlock);
    field("tipCondition", tipCondition);
  }
};

/// One challenge.
struct cfbt_Challenge {
  int id = 0;
  int isHellMode = 0;
  /// Selects its tutorial.
  int type = 0;
  int lvNum = 0;
  /// The ids of its levels, as in "3|4|5".
  std::string lvIds;

  void Describe(auto&& field) {
    field("id", id);
    field("isHellMode", isHellMode);
    field("type", type);
    field("lvNum", lvNum);
    field("lvIds", lvIds);
  }
};

/// The chest at the end of a challenge.
struct cfbt_ChallengeChest {
  int id = 0;
  int isHellMode = 0;
  /// A reward list.
  std::string rews;

  void Describe(auto&& field) {
    field("id", id);
    field("isHellMode", isHellMode);
    field("rews", rews);
  }
};

/// A map for the challenge screen.
struct cfbt_ChallengePos {
  int id = 0;
  /// Where the level buttons stand, as in "(120,-40)|(0,35.5)".
  std::string poses;
  /// A sprite under "UI/NeedLoading/".
  std::string bgName;

  void Describe(auto&& field) {
    field("id", id);
    field("poses", poses);
    field("bgName", bgName);
  }
};

/// What a day's first to fifth video pays, and in the sixth row the chest after them.
struct cfbt_FreeGold {
  int id = 0;
  /// A reward pair; a list for the chest.
  std::string rew;
  int isChest = 0;

  void Describe(auto&& field) {
    field("id", id);
    field("rew", rew);
    field("isChest", isChest);
  }
};

/// A pack of `num` props for `price` gold.
struct cfbt_PropBuy {
  /// A `PropID`.
  int id = 0;
  int price = 0;
  int num = 0;
  /// A language key.
  std::string Description;

  void Describe(auto&& field) {
    field("id", id);
    field("price", price);
    field("num", num);
    field("Description", Description);
  }
};

/// One day of the seven-day sign-in.
struct cfbt_SignIn {
  int id = 0;
  std::string name;
  /// A reward list.
  std::string rew;

  void Describe(auto&& field) {
    field("id", id);
    field("name", name);
    field("rew", rew);
  }
};

/// One star chest. The ids run 1, 2, 3 ...
struct cfbt_StarChest {
  int id = 0;
  /// The stars that open it.
  int cNum = 0;
  /// A reward list.
  std::string rew;

  void Describe(auto&& field) {
    field("id", id);
    field("cNum", cNum);
    field("rew", rew);
  }
};

/// An offer of the store or the pig bank.
struct cfbt_Stores {
  std::string id;
  /// A `BuySpotType`.
  int sType = 0;
  /// 2 when it removes the advertisements.
  int gType = 0;
  /// A language key.
  std::string name;
  /// In percent.
  int discount = 0;
  /// The button's text; empty for no button.
  std::string price;
  /// A reward list.
  std::string item;

  void Describe(auto&& field) {
    field("id", id);
    field("sType", sType);
    field("gType", gType);
    field("name", name);
    field("discount", discount);
    field("price", price);
    field("item", item);
  }
};

/// One task. The rows of a type form its chain.
struct cfbt_Task {
  int id = 0;
  /// A `TaskType`.
  int type = 0;
  /// The count to reach.
  int condition = 0;
  /// A reward pair.
  std::string rew;
  /// A language key, whose text takes `condition`.
  std::string desc;

  void Describe(auto&& field) {
    field("id", id);
    field("type", type);
    field("condition", condition);
    field("rew", rew);
    field("desc", desc);
  }
};

/// A theme of tile pictures.
struct cfbt_Theme {
  int id = 0;
  /// A sprite under "UI/NeedLoading/".
  std::string iconName;
  int isFree = 0;
  /// Owned once this many levels are passed; -1 for never.
  int lvUnlock = 0;
  /// 1 when a video unlocks it.
  int adUnlock = 0;

  void Describe(auto&& field) {
    field("id", id);
    field("iconName", iconName);
    field("isFree", isFree);
    field("lvUnlock", lvUnlock);
    field("adUnlock", adUnlock);
  }
};

/// A sector of the lucky wheel. The ids run 1, 2, 3 ...
struct cfbt_Turntable {
  int id = 0;
  /// A reward pair.
  std::string rew;
  /// Its relative chance.
  int weight = 0;

  void Describe(auto&& field) {
    field("id", id);
    field("rew", rew);
    field("weight", weight);
  }
};

}  // namespace twinpath
