/*
 * Maps the rows in sight onto a small pool of nodes copied from a template. `Recycle` frees the
 * entries whose row has left the view, gives each newly visible row a free entry through
 * `TakeItem` and `FillRow`, and hides those left over. It runs in both frame hooks, and the late
 * run catches movement made since the first.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace twinpath {

void RecyclingList::ResetItems(int count) {
  count_ = std::max(count, 0);
  const float offset = Offset().y;
  // Ten rows with pitch 110, spacing 10 and padding 20 need 1100 - 10 + 40 = 1130.
  Content().SetSize({Content().Size().x, count_ * Pitch() - spacing_ + 2 * padding_});
  SetOffset({Offset().x, std::clamp(offset, 0.f, MaxOffset().y)});
  itemTemplate_->SetActive(false);
  // With no row assigned, `Recycle` fills all those in sight again.
  for (Item& item : items_) item.row.reset();
  Recycle();
}

void RecyclingList::SetItemSize(float size) {
  itemSize_ = size;
  ResetItems(count_);
}

void RecyclingList::ScrollTo(int row) {
  // The padding stays visible above the row, since its top lies at `padding_ + row * Pitch()`.
  SetOffset({Offset().x, std::clamp(row * Pitch(), 0.f, MaxOffset().y)});
  Recycle();
}

Node* RecyclingList::ItemAt(int row) const {
  const auto item = std::ranges::find(items_, std::optional(row), &Item::row);
  return item == items_.end() ? nullptr : item->node.Get();
}

void RecyclingList::Bind(Fields& fields) {
  ScrollView::Bind(fields);
  fields.Required("itemTemplate", itemTemplate_);
  fields.Optional("itemSize", itemSize_);
  fields.Optional("spacing", spacing_);
  fields.Optional("padding", padding_);
}

// Rows made this early in the frame have started by the time they are drawn.
void RecyclingList::OnUpdate(float seconds) {
  ScrollView::OnUpdate(seconds);
  itemTemplate_->SetActive(false);
  Recycle();
}

void RecyclingList::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  Recycle();
}

// At least 1, because `Recycle` divides by it.
float RecyclingList::Pitch() const { return std::max(ItemSize() + spacing_, 1.f); }

void RecyclingList::Recycle() {
  const float top = Offset().y - padding_;
  const int first = std::max(static_cast<int>(std::floor(top / Pitch())), 0);
  // `end` is exclusive: offset 250, padding 20, pitch 110 and view height 300 give rows 2 to 4.
  const int end = std::min(static_cast<int>(std::ceil((top + GetNode().Size().y) / Pitch())), count_);
  for (Item& item : items_) {
    if (item.row < first || item.row >= end) item.row.reset();
  }
  for (int row = first; row < end; ++row) {
    if (!ItemAt(row)) FillRow(TakeItem(row), row);
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    // Hidden only after the filling, so that a node reused in this pass is not switched off and
    // on.
    if (!items_[i].row) items_[i].node->SetActive(false);
  }
}

Node& RecyclingList::TakeItem(int row) {
  auto item = std::ranges::find_if(items_, [](const Item& other) { return !other.row; });
  if (item == items_.end()) item = items_.insert(item, {itemTemplate_->CopyTo(Content())});
  item->row = row;

  Node& node = *item->node;
  const float middle = Content().GetRect().max.y - padding_ - row * Pitch() - ItemSize() / 2;
  node.SetLocalPosition({node.LocalPosition().x, middle - node.GetRect().Centre().y});
  node.SetActive(true);
  return node;
}

}  // namespace twinpath
