#pragma once

#include <vector>

#include "framework/widgets/MButton.h"
#include "minigames/common/TileBoard.h"

namespace twinpath {

/// A board on which two items of one kind are tapped away. Its items carry an `MButton`.
template <class Item>
class PairBoard : public TileBoard<Item> {
 public:
  void ClickBtnSlot(Item& item) {
    if (!this->Game().IsPlaying() || !TakesTaps(item)) return;
    AudioMgr::I().PlaySound("block");
    if (ltSlotSelect.empty() || ltSlotSelect.front()->nKind != item.nKind) return Select(item);

    Item& first = *ltSlotSelect.front();
    if (&first == &item) return;
    ClearSelection();
    RemovePair(first, item);
  }

  void Bind(Fields& fields) override {
    TileBoard<Item>::Bind(fields);
    fields.Required("tfSelect", tfSelect);
  }

 protected:
  /// The two have been tapped, in this order; the selection is empty again.
  virtual void RemovePair(Item& first, Item& second) = 0;
  /// For a game that goes on while items are on their way out.
  virtual bool TakesTaps(const Item&) const { return true; }

  void OnCreate() override {
    TileBoard<Item>::OnCreate();
    ClearSelection();
  }

  void OnNewItem(Item& item) override {
    MButton& button = item.GetNode().template Get<MButton>();
    button.onClick.Add(this, [this, item = Ref(item)](MButton&) { ClickBtnSlot(*item); });
  }

  void ClearSelection() {
    tfSelect->SetActive(false);
    ltSlotSelect.clear();
  }

  /// The one marker, which rides on the selected item.
  Ref<Node> tfSelect;
  std::vector<Ref<Item>> ltSlotSelect;

 private:
  void Select(Item& item) {
    ltSlotSelect = {Ref(item)};
    tfSelect->SetParent(item.GetNode(), false);
    tfSelect->SetActive(true);
  }
};

}  // namespace twinpath
