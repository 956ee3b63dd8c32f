#include "engine/render/Renderer.h"

#include "engine/host/PictureDecoder.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using RendererTest = EngineTest;

TEST_F(RendererTest, DrawsTheSceneInFewBatchesAndOnlyWhenItHasChanged) {
  Node& root =
      Build(R"({ "anchor": "fill", "components": { "RawImage": { "color": "#0000FF" } }, "children": [
    { "name": "Button", "use": "Kit/GreenButton", "at": [0, -300], "text": "Play" },
    { "name": "Window", "at": [0, 300], "size": 100, "components": { "Mask": {} }, "children": [
      { "name": "Veil", "size": 400, "components": { "RawImage": { "color": "#FF000080" } } } ] } ] })");
  const auto file = dataFolder / "shot.png";
  game().Shot(file);

  const Bitmap shot = game().GetHost().Service<PictureDecoder>().Decode(file).value();
  EXPECT_THAT(shot.At(360, 340), testing::ElementsAre(128, 0, 127, 255)) << "half red over blue";
  EXPECT_THAT(shot.At(420, 340), testing::ElementsAre(0, 0, 255, 255)) << "outside the mask";
  EXPECT_GT(shot.At(250, 950)[1], 150) << "the green slab";

  Renderer& renderer = App().GetRenderer();
  EXPECT_EQ(renderer.Frame().batches.size(), 2u) << "slab and letters share one; the mask needs its own";
  EXPECT_FALSE(renderer.Compose(App().Root()));
  root.Child("Button").SetScale(0.9f);
  EXPECT_TRUE(renderer.Compose(App().Root()));
}

}  // namespace
}  // namespace twinpath
