/*
 * Compares composed log messages with exact rich-text strings, including the nesting of tags, the
 * indentation and the listing of an object's fields.
 */
#include <gtest/gtest.h>

#include "framework/logging/MDebugData.h"

namespace twinpath::MDebug {
namespace {

struct Row {
  std::string name = "pig";
  std::vector<int> ids{1, 2};

  // Hands over each field with its name, which is how ObjectMessage can list a type it does not
  // know.
  void Describe(auto&& field) { field("name", name), field("ids", ids); }
};

TEST(MDebugTest, ComposesRichText) {
  EXPECT_EQ(Message("x", Color::red, true, true), "<i><b><color=red>x</color></b></i>");
  EXPECT_EQ(Title("x", 2, Color::blue), "<color=blue>    ============x============</color>");
  EXPECT_EQ(ObjectMessage(Row()),
            "    <b><color=green>name : </color></b>pig\n    <b><color=green>ids : </color></b>[1,2]\n");
  EXPECT_EQ(detail::Heading<std::vector<Row>>(), Title("Row List") + "\n");
}

}  // namespace
}  // namespace twinpath::MDebug
