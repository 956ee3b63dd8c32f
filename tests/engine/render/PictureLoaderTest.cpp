#include "engine/render/PictureLoader.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <memory>

#include "desktop/Folders.h"
#include "engine/core/Files.h"
#include "engine/render/BitmapFile.h"
#include "engine/resources/Sprite.h"
#include "support/TempFolder.h"

namespace twinpath {
namespace {

constexpr Vec2Int kLargestFramed{16, 16};

/// A picture whose pixels tell it apart, and which counts how often they are made, on whatever thread.
struct Counted : Picture {
  explicit Counted(int side) : side(side) {}
  Bitmap Pixels() const override {
    ++made;
    if (side == 0) return {};
    Bitmap pixels(side, side, {static_cast<uint8_t>(side), 0, 0, 255});
    pixels.At(0, 0) = {0, 0, 255, 255};
    return pixels;
  }

  int side;
  mutable std::atomic<int> made = 0;
};

TEST(PictureLoader, GivesWhatTheGameThreadWouldMakeAndMakesEachPictureOnce) {
  PictureLoader loader(3, kLargestFramed);
  std::vector<std::unique_ptr<Counted>> pictures;
  for (int side = 0; side <= 40; ++side) pictures.push_back(std::make_unique<Counted>(side));
  for (int asked = 0; asked < 2; ++asked) {
    for (const auto& picture : pictures) loader.Request(*picture, 1);
  }

  for (const auto& picture : pictures) {
    const PictureLoader::Made made = loader.Take(*picture, 1);
    EXPECT_EQ(picture->made, 1) << picture->side;
    const PictureLoader::Made alone = loader.Make(*picture, 1);
    EXPECT_EQ(made.pixels.pixels, alone.pixels.pixels) << picture->side;
    EXPECT_EQ(made.pixels.width, alone.pixels.width) << picture->side;
    // Halved, a side of 33 is 17, too large for a page, which is where the border is for.
    EXPECT_EQ(made.framed, picture->side > 0 && picture->side <= 32) << picture->side;
    EXPECT_EQ(made.pixels.pixels.empty(), picture->side == 0) << "what has no pixels gets none";
  }
  // Taken, a picture is forgotten: the next frame that needs it asks anew.
  EXPECT_EQ(loader.Take(*pictures[5], 1).pixels.width, 5);
  EXPECT_EQ(pictures[5]->made, 3);
}

TEST(PictureLoader, ForgetsWhatWasNotTakenOnceSettled) {
  PictureLoader loader(2, kLargestFramed);
  std::vector<std::unique_ptr<Counted>> pictures;
  for (int side = 1; side <= 200; ++side) pictures.push_back(std::make_unique<Counted>(side));
  for (const auto& picture : pictures) loader.Request(*picture, 0);
  loader.Settle();

  Counted& kept = *pictures.back();
  const int made = kept.made;
  EXPECT_EQ(loader.Take(kept, 0).pixels.width, 200);
  EXPECT_EQ(kept.made, made + 1) << "made anew, whether or not a thread had made it";
  // No thread works on the others any longer, so they may go: the sanitizers see one that still reads one.
  pictures.clear();
}

TEST(PictureLoader, MakesASmallPictureItselfRatherThanWaitForAStalledLoader) {
  /// The first to make its pixels, the loader, gets them only once the test allows.
  struct Stalled : Counted {
    using Counted::Counted;
    Bitmap Pixels() const override {
      if (!first.exchange(false)) return Counted::Pixels();
      begun.set_value();
      allowed.wait();
      return Counted::Pixels();
    }
    mutable std::atomic<bool> first = true;
    mutable std::promise<void> begun;
    std::shared_future<void> allowed;
  };
  std::promise<void> allow;
  PictureLoader loader(1, kLargestFramed);
  Stalled picture(6);
  picture.allowed = allow.get_future().share();
  loader.Request(picture, 0);
  picture.begun.get_future().wait();

  auto taken = std::async(std::launch::async, [&] { return loader.Take(picture, 0); });
  const bool quick = taken.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  allow.set_value();
  ASSERT_TRUE(quick) << "the frame waited for the stalled loader";
  EXPECT_EQ(taken.get().pixels.pixels, loader.Make(picture, 0).pixels.pixels);
  loader.Settle();
  EXPECT_EQ(picture.made, 3) << "by the loader, by the frame, and by the test";
}

/// Large pictures are baked at half their size beside the whole.
class HalvedSprite : public testing::Test {
 protected:
  HalvedSprite() {
    whole.At(1, 2) = {0, 200, 0, 200};
    sprite.path = "Pictures/Wide";
    sprite.file = folder / "Wide.bitmap";
    WriteWholeFile(sprite.file, BitmapFile::Encode(whole));
  }

  TempFolder folder;
  Bitmap whole{8, 6, {40, 40, 40, 255}};
  Sprite sprite;
};

TEST_F(HalvedSprite, ReadsTheHalfWhereThereIsOne) {
  EXPECT_EQ(sprite.Reduced(1).pixels, whole.Halved().pixels) << "reduced as it is read, without one";

  const Bitmap half(4, 3, {9, 9, 9, 255});
  WriteWholeFile(folder / "Wide.half.bitmap", BitmapFile::Encode(half));
  EXPECT_EQ(sprite.Reduced(0).pixels, whole.pixels);
  EXPECT_EQ(sprite.Reduced(1).pixels, half.pixels);
  EXPECT_EQ(sprite.Reduced(2).pixels, half.Halved().pixels);
}

TEST_F(HalvedSprite, MakesInBandsWhatItReadsWholeOrHalved) {
  WriteWholeFile(folder / "Wide.half.bitmap", BitmapFile::Encode(whole.Halved()));
  for (const int halvings : {0, 1}) {
    ASSERT_EQ(sprite.SizeInBands(halvings), Vec2Int(whole.width, whole.height) / (1 << halvings));
    Bitmap made(sprite.SizeInBands(halvings)->x, sprite.SizeInBands(halvings)->y);
    EXPECT_TRUE(sprite.MakeInBands(halvings, [&](int top, const Bitmap& band) {
      std::ranges::copy(band.pixels, made.pixels.begin() + top * made.width);
    }));
    EXPECT_EQ(made.pixels, sprite.Reduced(halvings).pixels) << halvings << " halvings";
  }
  EXPECT_FALSE(sprite.SizeInBands(2)) << "nothing is baked at a quarter";
  EXPECT_FALSE(sprite.MakeInBands(2, [](int, const Bitmap&) {}));
}

TEST(ShippedBitmaps, EachHalfIsTheWholeHalved) {
  int halves = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Assets() / "bitmaps")) {
    constexpr std::string_view kHalf = ".half.bitmap";
    const std::string name = entry.path().filename();
    if (!name.ends_with(kHalf)) continue;
    const std::string wholeName = name.substr(0, name.size() - kHalf.size()) + ".bitmap";
    const auto whole = BitmapFile::Decode(ReadWholeFile(entry.path().parent_path() / wholeName).value_or(""));
    const auto half = BitmapFile::Decode(ReadWholeFile(entry.path()).value_or(""));
    ASSERT_TRUE(whole && half) << name;
    EXPECT_EQ(half->pixels, whole->Halved().pixels) << name;
    ++halves;
  }
  EXPECT_GT(halves, 0) << "the backgrounds at least are large";
}

}  // namespace
}  // namespace twinpath
