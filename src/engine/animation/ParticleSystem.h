#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace twinpath {

/// Throws small pictures from random points of its node's rectangle. They live in the node's space.
/// A `Vec2` that is not a direction is a range, from which each particle draws its own value.
class ParticleSystem : public Graphic {
 public:
  bool playOnEnable = true;
  bool emission = true;
  bool loop = false;
  float delay = 0;
  /// The length of one cycle, which begins with `burst` particles and goes on with `rate` a second.
  float duration = 1;
  int burst = 0;
  float rate = 0;
  Vec2 lifetime{1};

  /// Starts emitting anew, here and in the systems below.
  void Play();
  /// Stops emitting, here and in the systems below; the particles in the air live out their time.
  void Stop();
  /// Removes this system's particles at once.
  void Clear();
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Bind(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnUpdate(float seconds) override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh, const Rect& rect) override;

 private:
  struct Particle {
    Vec2 position{}, velocity{};
    float age = 0, lifetime = 0;
    float size = 0;
    float rotation = 0, spin = 0;
    float flip = 0, flutter = 0;
    Color color;
    const Sprite* sprite = nullptr;
  };

  void SetEmitting(bool emitting);
  void Emit(float seconds);
  void Spawn(int count);

  std::vector<const Sprite*> sprites_;
  std::vector<Color> colors_;
  Vec2 size_{24};
  Vec2 speed_{100};
  Vec2 angle_{0, 360};
  Vec2 rotation_{0};
  Vec2 spin_{0};
  Vec2 flutter_{0};
  float gravity_ = 0;
  float drag_ = 0;
  std::vector<float> sizeOverLife_;
  std::vector<float> alphaOverLife_;
  std::vector<Color> colorOverLife_;

  std::vector<Particle> particles_;
  /// In the current cycle; negative during the delay.
  float time_ = 0;
  /// The fraction of a particle that the rate has earned so far.
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
  /// Told to play or stop before it was shown, which then counts instead of `playOnEnable`.
  bool instructed_ = false;
};

}  // namespace twinpath
