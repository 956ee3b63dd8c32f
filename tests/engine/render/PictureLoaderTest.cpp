#include "engine/render/PictureLoader.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>

#include "desktop/Folders.h"
#include "engine/core/Files.h"
#include "engine/render/BitmapFile.h"
#include "engine/resources/Sprite.h"
#include "support/TempFolder.h"
#include "support/ThreadsRefused.h"

namespace twinpath {
namespace {

constexpr Vec2Int kLargestFramed{16, 16};
/// Said of a picture, an area so large that the one who takes it waits for its loader however long it takes,
/// rather than make it a second time.
constexpr int kNeverMadeTwice = 1024 * 1024;

/// A picture whose pixels tell it apart, and which counts how often they are made, on whatever thread.
struct Counted : Picture {
  explicit Counted(int side, int area = 0) : side(side), area(area) {}
  Bitmap Pixels() const override {
    ++made;
    if (side == 0) return {};
    Bitmap pixels(side, side, {static_cast<uint8_t>(side), 0, 0, 255});
    pixels.At(0, 0) = {0, 0, 255, 255};
    return pixels;
  }
  int Area() const override { return area; }

  int side;
  int area;
  mutable std::atomic<int> made = 0;
};

TEST(PictureLoader, GivesWhatTheGameThreadWouldMakeAndMakesEachPictureOnce) {
  // Before the loader, so that they outlast its threads.
  std::vector<std::unique_ptr<Counted>> pictures;
  for (int side = 0; side <= 40; ++side) pictures.push_back(std::make_unique<Counted>(side, kNeverMadeTwice));
  PictureLoader loader(3, kLargestFramed);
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
  Stalled picture(6);
  picture.allowed = allow.get_future().share();
  PictureLoader loader(1, kLargestFramed);
  loader.Request(picture, 0);
  picture.begun.get_future().wait();

  // The loader stalls until it is allowed, however long that is: only a frame that did not wait for it can
  // end before.
  auto taken = std::async(std::launch::async, [&] { return loader.Take(picture, 0); });
  const bool quick = taken.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  if (!quick) allow.set_value();
  ASSERT_TRUE(quick) << "the frame waited for the stalled loader";
  EXPECT_EQ(taken.get().pixels.pixels, loader.Make(picture, 0).pixels.pixels);

  // The frame's end waits for it, though, as the picture may go after it.
  auto settled = std::async(std::launch::async, [&] { loader.Settle(); });
  const bool settledEarly = settled.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready;
  allow.set_value();
  settled.get();
  EXPECT_FALSE(settledEarly) << "settled while a loader was still making a picture that may go";
  EXPECT_EQ(picture.made, 3) << "by the loader, by the frame, and by the test";
}

TEST(PictureLoader, ThrowsWhatALoaderCaughtWhereThePictureIsTaken) {
  /// Throws when its pixels are made on any thread but the test's.
  struct Throwing : Counted {
    explicit Throwing(std::exception_ptr error) : Counted(4, kNeverMadeTwice), error(std::move(error)) {}
    Bitmap Pixels() const override {
      if (std::this_thread::get_id() != test) std::rethrow_exception(error);
      return Counted::Pixels();
    }
    std::exception_ptr error;
    std::thread::id test = std::this_thread::get_id();
  };
  Throwing outOfMemory(std::make_exception_ptr(std::bad_alloc()));
  Throwing unreadable(std::make_exception_ptr(std::runtime_error("unreadable")));
  Counted after(5, kNeverMadeTwice);
  PictureLoader loader(1, kLargestFramed);
  loader.Request(outOfMemory, 0);
  loader.Request(unreadable, 0);
  loader.Request(after, 0);
  // The one loader makes them in turn; once it has begun on the last, the others are made.
  while (after.made == 0) std::this_thread::yield();

  EXPECT_THROW(loader.Take(outOfMemory, 0), std::bad_alloc);
  EXPECT_THROW(loader.Take(unreadable, 0), std::runtime_error);
  EXPECT_EQ(loader.Take(after, 0).pixels.width, 5 + 2) << "the loader goes on";
  EXPECT_EQ(loader.Take(unreadable, 0).pixels.width, 4 + 2) << "taken, a failure is forgotten too";
}

TEST(PictureLoader, StartsWithTheThreadsThatTheSystemAllows) {
  Counted picture(7);
  std::optional<PictureLoader> loader;
  {
    const ThreadsRefused refused;
    loader.emplace(3, kLargestFramed);
  }
  EXPECT_EQ(loader->Threads(), 0);
  loader->Request(picture, 0);
  EXPECT_EQ(loader->Take(picture, 0).pixels.width, 7 + 2) << "made by the one who takes it";
  loader->Settle();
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
