#pragma once

#include <optional>
#include <string>
#include <vector>

#include "linkgame/levels/AtlasData.h"
#include "linkgame/levels/ShapeData.h"

namespace twinpath {

/// A row of the level tables: a level, or one layer of it, together with the state of its latest play.
struct LevelData {
  /// The most numbers that `recover` and `props` hold, and the fewest unless they are empty.
  static constexpr size_t kRuleLength = 3;

  std::string version;
  int id = 0;
  /// The time limit in seconds, and the score of one star.
  int time = 0;
  int score = 0;
  /// The row of the image sets, from 1, and the one chosen in its place if above 0.
  int atlasid = 0;
  int _atlastid = -1;
  int shapeid = 0;
  /// Where the tiles may slide, once `movenum` pairs are gone.
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  int boom = 0;
  /// How many pairs of a kind the deal aims at.
  int repeat = 1;
  int movenum = 0;
  /// The most covered tiles at a time.
  int blindfold = 0;
  /// The time limit applies to each move.
  bool countdown = false;
  /// The layers, as positions in the same table, from 1.
  std::vector<int> multilayer;
  /// Refills: the pairs between two, the most pairs that one brings, and their number.
  std::vector<int> recover;
  /// Tile props: the mode, the `GamePropType` and how many tiles get it.
  std::vector<int> props;

  AtlasData atlas;
  std::optional<ShapeData> shape;
  int nBlindfoldCount = 0;
  int nUsableSlotCount = 0;
  /// Pairs until the next refill, and refills left.
  int nRecoverRemove = 0;
  int nRecoverCount = 0;

  int AtlasId() const { return _atlastid > 0 ? _atlastid : atlasid; }
  void SetAtlasId(int value) { _atlastid = value; }

  /// A shape that is loaded already is kept unless `force`.
  void LoadShape(bool force);
  /// Stamps the version and starts the counters again, or takes them from the record being resumed.
  void InitData();
  void InitRecover();
  /// Counts a removed pair; true when a refill is due.
  bool ModifyRecover();

  bool IsCanBlindfold() const { return nBlindfoldCount < blindfold; }
  bool IsSlideLv() const { return up || down || left || right; }
  bool IsRecoverLv() const { return !recover.empty(); }
  int RecoverKindMax() const { return recover.at(1); }
  bool IsHaveGameProp() const { return !props.empty(); }

  /// The image set and the shape are not stored: they are found again by their ids.
  void Describe(auto&& field) {
    field("version", version);
    field("id", id);
    field("time", time);
    field("score", score);
    field("atlasid", atlasid);
    field("_atlastid", _atlastid);
    field("shapeid", shapeid);
    field("up", up);
    field("down", down);
    field("left", left);
    field("right", right);
    field("boom", boom);
    field("repeat", repeat);
    field("movenum", movenum);
    field("blindfold", blindfold);
    field("countdown", countdown);
    field("multilayer", multilayer);
    field("recover", recover);
    field("props", props);
    field("nBlindfoldCount", nBlindfoldCount);
    field("nUsableSlotCount", nUsableSlotCount);
    field("nRecoverRemove", nRecoverRemove);
    field("nRecoverCount", nRecoverCount);
  }
};

}  // namespace twinpath
