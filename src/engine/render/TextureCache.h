#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/host/Display.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLoader.h"

namespace twinpath {

/// Keeps the pictures in use on the display. Small ones are packed onto shared pages as they turn up, so that
/// a screen's slabs, tiles and letters go out in a few draw calls; scenes get a texture of their own.
class TextureCache {
 public:
  /// Where a picture lies: its bottom-left corner, and the way from there to its top right.
  struct Place {
    TextureId texture = 0;
    Vec2 uvOrigin{};
    Vec2 uvSpan{};
  };

  explicit TextureCache(Display& display);
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  /// Lets go of what has not been drawn for a while. Until `StopGathering`, a picture that is not on the
  /// display yet gets no place: its pixels are begun on the loader's threads, beside all the others that
  /// the frame is missing.
  void BeginFrame();
  Place Find(const Picture& picture, int halvings);
  /// True when a picture has been missing while gathering.
  bool Missed() const { return missed_; }
  void StopGathering() { gathering_ = false; }
  /// Forgets the pixels that were begun and not needed after all. The frame's pictures may go after it, so
  /// this waits until no loader makes one any longer, even one that the frame gave up waiting for and made
  /// itself.
  void EndFrame() { loader_.Settle(); }
  /// The time spent waiting for pictures being made on other threads, in all: for the loader's, in the frame
  /// and at its end, and, while the bands of large pictures are read, the time off this thread's core, as it
  /// waits for the helpers or the disk. What this thread reads itself is its own work, and not in it.
  double WaitedMilliseconds() const { return loader_.WaitedMilliseconds() + waitedForBands_; }
  /// True when a texture has got new pixels since `BeginFrame`.
  bool Changed() const { return changed_; }
  /// True when a picture has found no room, and got no place. The frame must then be built again after
  /// `Repack`: spread over two pages, it would cost a draw call at every change of page.
  bool Overflowed() const { return overflowed_; }
  /// Forgets the small pictures, most of which belong to screens long gone. Only a frame that still does not
  /// fit gets further pages.
  void Repack();

 private:
  struct Shelf {
    int top, height, used;
  };
  struct Page {
    TextureId texture;
    std::vector<Shelf> shelves;
    std::optional<Vec2Int> Reserve(Vec2Int size);
  };
  struct Entry {
    Place place;
    int area = 0;
    int64_t lastFrame = 0;
    Vec2Int size{};
  };
  struct Spare {
    Vec2Int size;
    TextureId texture;
  };

  Place Pack(PictureLoader::Made made);
  /// A texture of its own for a large picture: a spare of its size, or a new one.
  TextureId TextureApart(Vec2Int size);
  Place KeepApart(const Bitmap& pixels);
  /// Nothing when the picture cannot be made in bands after all.
  std::optional<Place> KeepApartInBands(const Picture& picture, int halvings, Vec2Int size);
  void DropLarge(int idleFrames);
  int PackedAreaInUse() const;

  Display& display_;
  PictureLoader loader_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, Entry> packed_, large_;
  /// Textures of scenes gone by, newest last: the next scene is likely to be as large, and a new texture
  /// costs far more than filling an old one. Each one kept costs as much memory as a scene.
  std::vector<Spare> spares_;
  int64_t frame_ = 0;
  bool repacked_ = false;
  bool overflowed_ = false;
  bool changed_ = false;
  bool gathering_ = false;
  bool missed_ = false;
  double waitedForBands_ = 0;
};

}  // namespace twinpath
