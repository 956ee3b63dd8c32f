#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"
#include "playerdata/records/Reward.h"

namespace twinpath {

/// One day of the sign-in dialog.
class SignInItem : public Component {
 public:
  enum class State { Taken = 1, Today, Locked };

  /// The place of one of the day's rewards.
  struct Item {
    Ref<Node> node;
    Ref<Image> icon;
    Ref<Text> valueTex;

    void Bind(Fields& fields);
  };

  Row<cfbt_SignIn> cfg;
  Rewards rews;

  void Init(Row<cfbt_SignIn> row, State state);

  void Bind(Fields& fields) override;

 private:
  Ref<Text> nameTex;
  Ref<Node> unlockObj, lockedObj, selectedObj, receivedObj;
  std::vector<Item> items;
};

}  // namespace twinpath
