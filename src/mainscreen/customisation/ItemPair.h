#pragma once

#include "engine/scene/Fields.h"

namespace twinpath::ThemeAndBg {

/// A row of a list that shows a table's entries two abreast.
template <class Item>
class ItemPair : public Component {
 public:
  static int RowsFor(int entries) { return (entries + 1) / 2; }
  static int RowOf(int entry) { return entry / 2; }

  /// Has `show` put each of the row's entries on an item. Without a second entry the second item hides.
  void Fill(const auto& entries, int row, const auto& show) {
    const size_t first = 2 * row;
    show(*item1, entries.at(first));
    item2->GetNode().SetActive(first + 1 < entries.size());
    if (first + 1 < entries.size()) show(*item2, entries[first + 1]);
  }

  void Bind(Fields& fields) override {
    fields.Required("item1", item1);
    fields.Required("item2", item2);
  }

 private:
  Ref<Item> item1, item2;
};

}  // namespace twinpath::ThemeAndBg
