#include "engine/resources/Resources.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using LayoutsTest = EngineTest;

// Below a hidden node no component wakes, but every picture, path and field is checked.
TEST_F(LayoutsTest, EveryLayoutCanBeBuilt) {
  Node& shelf = App().Root().AddChild("Shelf");
  shelf.SetActive(false);
  const std::vector<std::string> paths = App().GetResources().TemplatePaths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    EXPECT_NO_THROW(App().GetResources().FindTemplate(path)->Instantiate(shelf)) << path;
  }
}

}  // namespace
}  // namespace twinpath
