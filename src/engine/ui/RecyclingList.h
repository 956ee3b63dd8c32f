#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace twinpath {

/// A vertical list of equal rows that has nodes only for those in sight: a row that scrolls out is filled
/// anew for one that scrolls in. A subclass that overrides `Bind` or a per-frame hook calls this class's too.
class RecyclingList : public ScrollView {
 public:
  int ItemCount() const { return count_; }
  /// Sets the number of rows and fills those in sight afresh. The list stays where it is, as far as it can.
  void ResetItems(int count);
  /// The height of a row: that of the item template unless it is set.
  float ItemSize() const { return itemSize_.value_or(itemTemplate_->Size().y); }
  void SetItemSize(float size);
  /// Brings the row to the top, or as near as the end allows.
  void ScrollTo(int row);
  /// The node that shows the row; none while it is out of sight.
  Node* ItemAt(int row) const;
  Node& ItemTemplate() const { return *itemTemplate_; }

  void Bind(Fields& fields) override;

 protected:
  /// Makes `item`, an active copy of the template that may have shown another row, show this one.
  virtual void FillRow(Node& item, int row) = 0;

  void OnUpdate(float seconds) override;
  void OnLateUpdate() override;

 private:
  struct Item {
    Ref<Node> node;
    std::optional<int> row;
  };

  float Pitch() const;
  void Recycle();
  Node& TakeItem(int row);

  Ref<Node> itemTemplate_;
  std::optional<float> itemSize_;
  float spacing_ = 0;
  /// Above the first row and below the last.
  float padding_ = 0;
  int count_ = 0;
  std::vector<Item> items_;
};

}  // namespace twinpath
