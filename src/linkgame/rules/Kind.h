#pragma once

namespace twinpath::GameScene {

inline constexpr int kPicturesPerPack = 30;
inline constexpr int kKindsPerPack = 100;

/// A tile's kind names a pack and one of its pictures, counted from 0.
constexpr int MakeKind(int pack, int picture) { return pack * kKindsPerPack + picture; }
constexpr int PackOfKind(int kind) { return kind / kKindsPerPack; }
constexpr int PictureOfKind(int kind) { return kind % kKindsPerPack; }

}  // namespace twinpath::GameScene
