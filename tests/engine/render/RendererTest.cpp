/*
 * Composes small scenes to check how they are batched, when they are composed anew and what
 * becomes of a picture that cannot be made, then checks the bitmap file format by itself. In the
 * scene tests a component's Draw adds meshes to the renderer, Compose gathers them and Frame gives
 * the batches; Compose returns false when nothing has changed. Pictures are passed by pointer, so
 * they must outlive the frames that draw them. The file tests cut or pad encoded bytes to see that
 * damage is refused.
 */
#include "engine/render/Renderer.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "engine/host/PictureDecoder.h"
#include "engine/render/BitmapFile.h"
#include "engine/scene/Component.h"
#include "support/GameTest.h"
#include "support/ThreadsRefused.h"

namespace twinpath {
namespace {

using RendererTest = EngineTest;

// The screen is 720 by 1280 and a shot counts rows from the top, so the window at 300 above the
// centre is found at row 640 - 300 = 340. It spans columns 310 to 410, which puts 420 outside the
// mask though still on the veil. The veil's alpha of 128 out of 255 leaves 128 of red and 127 of
// blue.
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

TEST_F(RendererTest, RepacksAFullPageWithinTheFrame) {
  struct Card : Picture {
    Bitmap Pixels() const override { return Bitmap(400, 390); }
  };
  struct Hand : Component {
    std::vector<Card> cards;
    void Draw(Renderer& renderer, const NodeContext& context) override {
      Mesh mesh;
      for (const Card& card : cards) mesh.AddRect({{0, 0}, {10, 10}}, &card);
      renderer.Add(mesh, kWhite, context);
    }
  };
  Hand& hand = App().Root().AddChild("Hand").Add<Hand>();
  Renderer& renderer = App().GetRenderer();

  // A page holds 25 cards.
  for (const auto& [cards, pages] : {std::pair{20, 1}, {20, 1}, {30, 2}, {10, 1}, {2, 1}}) {
    // These are new pictures even when the number stays the same. In the second round 20 old and
    // 20 new ones would need 40 places, so the 25 of one page suffice only if the old ones are
    // dropped within that frame.
    hand.cards = std::vector<Card>(cards);
    renderer.Compose(App().Root());
    // Each page is a texture of its own and a batch has one texture, so batches count the pages in
    // use.
    EXPECT_EQ(std::ssize(renderer.Frame().batches), pages) << cards;
    for (const DrawList::Batch& batch : renderer.Frame().batches) EXPECT_NE(batch.texture, 0) << cards;
    renderer.Compose(App().Root());  // a second page that is no longer needed goes a frame later
    EXPECT_FALSE(renderer.Compose(App().Root())) << "nothing is packed again while nothing changes";
  }
}

TEST_F(RendererTest, ShowsAPictureThatCannotBeMadeAsMissingUnlessMemoryRanOut) {
  struct Failing : Picture {
    explicit Failing(std::exception_ptr error) : error(std::move(error)) {}
    Bitmap Pixels() const override { std::rethrow_exception(error); }
    // Waited for, so that no loader is left with it when the frame ends by the failure.
    int Area() const override { return 1 << 20; }
    void ReportMissing() const override { ++reported; }
    std::exception_ptr error;
    mutable int reported = 0;
  };
  struct Shown : Component {
    const Picture* picture = nullptr;
    void Draw(Renderer& renderer, const NodeContext& context) override {
      Mesh mesh;
      mesh.AddRect({{0, 0}, {10, 10}}, picture);
      renderer.Add(mesh, kWhite, context);
    }
  };
  // Both errors take the same way through the loader; only their type decides whether the picture
  // is reported as missing or the exception leaves Compose.
  Failing unreadable(std::make_exception_ptr(std::runtime_error("unreadable")));
  Failing outOfMemory(std::make_exception_ptr(std::bad_alloc()));
  Shown& shown = App().Root().AddChild("Shown").Add<Shown>();
  Renderer& renderer = App().GetRenderer();

  shown.picture = &unreadable;
  EXPECT_TRUE(renderer.Compose(App().Root()));
  EXPECT_EQ(unreadable.reported, 1);
  EXPECT_NE(renderer.Frame().batches.at(0).texture, 0) << "it has a place, with nothing in it";
  shown.picture = &outOfMemory;
  EXPECT_THROW(renderer.Compose(App().Root()), std::bad_alloc) << "left to the top, like any other failure";
  // The component outlives these local pictures, so it must let go of them before the test
  // returns.
  shown.picture = nullptr;
  renderer.Compose(App().Root());
}

TEST(BitmapFile, GivesBackThePixelsAndRefusesDamage) {
  Bitmap bitmap(3, 2, {1, 2, 3, 4});
  bitmap.At(2, 1) = {9, 8, 7, 255};
  const std::string bytes = BitmapFile::Encode(bitmap);
  EXPECT_EQ(BitmapFile::Decode(bytes).value().pixels, bitmap.pixels);
  // Tries each shorter length, from no bytes at all to one byte short.
  for (size_t kept = 0; kept < bytes.size(); ++kept) EXPECT_FALSE(BitmapFile::Decode(bytes.substr(0, kept)));
}

TEST(BitmapFile, ReadsTheBandsOfALargePictureSideBySide) {
  // About 3.4 MB: three whole bands and a short one, read on several threads.
  Bitmap bitmap(600, 1400);
  // The values repeat every 256 rows. Four bands for 1400 rows mean 350 to 466 rows in a band, so
  // neighbouring bands differ and a swap of them would show.
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255};
  }
  const std::string bytes = BitmapFile::Encode(bitmap);
  BitmapFile::Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  ASSERT_EQ((bitmap.height + header.bandRows - 1) / header.bandRows, 4);
  EXPECT_EQ(BitmapFile::Decode(bytes).value().pixels, bitmap.pixels);

  // The end of each band's block, and of the sizes before them, cut off.
  const auto sizeOf = [&](int band) {
    uint32_t size = 0;
    std::memcpy(&size, &bytes[sizeof header + band * sizeof size], sizeof size);
    return size;
  };
  // The first round cuts the last byte of the table, at the header's size + 16 - 1. Each later
  // round has moved on by one block, so with band at 1 the cut falls on the last byte of block 0.
  for (size_t end = sizeof header + 4 * sizeof(uint32_t), band = 0; band < 4; end += sizeOf(band++)) {
    EXPECT_FALSE(BitmapFile::Decode(bytes.substr(0, end - 1))) << "cut before the end of band " << band;
  }
  EXPECT_FALSE(BitmapFile::Decode(bytes + "x")) << "more than the bands hold";

  // Given a band at a time, in turn, the bands make the same picture.
  Bitmap gathered(bitmap.width, bitmap.height);
  int nextTop = 0;
  const auto gather = [&](int top, const Bitmap& band) {
    EXPECT_EQ(top, nextTop);
    // Leaves only this lambda, before a band of the wrong width could be copied beyond the rows
    // meant for it.
    ASSERT_EQ(band.width, bitmap.width);
    std::ranges::copy(band.pixels, gathered.pixels.begin() + top * bitmap.width);
    nextTop = top + band.height;
  };
  EXPECT_TRUE(BitmapFile::DecodeInBands(bytes, gather));
  EXPECT_EQ(nextTop, bitmap.height);
  EXPECT_EQ(gathered.pixels, bitmap.pixels);
  std::string damaged = bytes;
  // Half of the last block is lost and replaced by zeros. The length is right again, so the damage
  // can be noticed only when that band is decoded, after the first three have been handed over.
  damaged.resize(bytes.size() - sizeOf(3) / 2);
  damaged.resize(bytes.size(), 0);
  nextTop = 0;
  EXPECT_FALSE(BitmapFile::DecodeInBands(damaged, gather)) << "the last band's block cut short";
  EXPECT_EQ(nextTop, 3 * header.bandRows) << "the bands before it are given";

  // With no thread to help, the one that asks reads every band itself.
  const ThreadsRefused refused;
  EXPECT_EQ(BitmapFile::Decode(bytes).value().pixels, bitmap.pixels);
  // Starts from an empty picture, as the pixels gathered earlier would hide a band that is never
  // given.
  gathered = Bitmap(bitmap.width, bitmap.height);
  nextTop = 0;
  EXPECT_TRUE(BitmapFile::DecodeInBands(bytes, gather));
  EXPECT_EQ(gathered.pixels, bitmap.pixels);
}

}  // namespace
}  // namespace twinpath
