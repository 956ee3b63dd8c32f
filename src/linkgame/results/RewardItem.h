/*
 * Pairs a reward's picture with its amount: Bind finds both parts in the layout, and Init then
 * records the kind and count and writes the label, so binding has to come first.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/records/PropID.h"

namespace twinpath::GameResult {

/// A reward's picture and amount.
class RewardItem : public Component {
 public:
  Ref<Image> image;
  Ref<Text> text;
  PropID kPopId = PropID::Money;
  int nCount = 0;

  void Init(PropID kind, int count) {
    kPopId = kind;
    nCount = count;
    text->SetText(Format("+{0}", count));
  }

  void Bind(Fields& fields) override {
    fields.Required("image", image);
    fields.Required("text", text);
  }
};

}  // namespace twinpath::GameResult
