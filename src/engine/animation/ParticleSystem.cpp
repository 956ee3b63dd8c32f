/*
 * Simulates and draws short-lived pictures. While a system plays, each update first lets `Emit`
 * turn elapsed time into a number of new particles, which `Spawn` creates with random values, and
 * then ages and moves all of them and drops the expired. `BuildMesh` makes one quad of each that
 * is left. `Play` and `Stop` only set the emission state, through `SetEmitting`, and leave
 * particles in the air alone.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Application.h"
#include "engine/animation/Ramp.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"

namespace twinpath {
namespace {

constexpr float kFullTurn = 360;

/// A generator of their own, so that adding a sparkle changes no deal.
struct ParticleChance {
  std::mt19937 generator{App().GetHost().Seed()};
};

// A range with equal ends, such as the default size of 24, gives that value but still uses up a
// draw.
float DrawFrom(Vec2 range) {
  return Lerp(range.x, range.y,
              std::uniform_real_distribution<float>()(RunScoped<ParticleChance>().generator));
}

template <class T>
T PickFrom(const std::vector<T>& choices, T otherwise) {
  return choices.empty() ? otherwise : choices[RunScoped<ParticleChance>().generator() % choices.size()];
}

}  // namespace

void ParticleSystem::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("emission", emission);
  fields.Optional("loop", loop);
  fields.Optional("delay", delay);
  fields.Optional("duration", duration);
  fields.Optional("burst", burst);
  fields.Optional("rate", rate);
  fields.Optional("lifetime", lifetime);
  fields.Optional("sprites", sprites_);
  fields.Optional("colors", colors_);
  fields.Optional("size", size_);
  fields.Optional("speed", speed_);
  fields.Optional("angle", angle_);
  fields.Optional("rotation", rotation_);
  fields.Optional("spin", spin_);
  fields.Optional("flutter", flutter_);
  fields.Optional("gravity", gravity_);
  fields.Optional("drag", drag_);
  fields.Optional("sizeOverLife", sizeOverLife_);
  fields.Optional("alphaOverLife", alphaOverLife_);
  fields.Optional("colorOverLife", colorOverLife_);
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().FindAll<ParticleSystem>(true)) system->SetEmitting(true);
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().FindAll<ParticleSystem>(true)) system->SetEmitting(false);
}

void ParticleSystem::Clear() {
  particles_.clear();
  SetDirty();
}

// The clock starts at minus the delay, so `Emit` has only to wait until it passes zero. An order
// given while the system isn't live is remembered for `OnEnable`.
void ParticleSystem::SetEmitting(bool emitting) {
  emitting_ = burstDue_ = emitting;
  time_ = -delay;
  owed_ = 0;
  instructed_ = !IsLive();
}

void ParticleSystem::OnEnable() {
  Graphic::OnEnable();
  // The order is used up here; the next time the node is shown, `playOnEnable` decides again.
  if (!std::exchange(instructed_, false)) SetEmitting(playOnEnable);
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  Clear();
}

void ParticleSystem::OnUpdate(float seconds) {
  if (!IsPlaying()) return;
  App().WakeWithin(0);
  if (emitting_) Emit(seconds);

  // Exponential decay makes drag independent of the frame rate: two steps of 0.1 seconds slow a
  // particle as much as one of 0.2.
  const float speedKept = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept - Vec2(0, gravity_ * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    // `flutter` counts turns a second, so 0.5 adds 180 degrees in a second.
    particle.flip += particle.flutter * kFullTurn * seconds;
  }
  // This also drops a particle whose lifetime is 0 in the update that made it, so `BuildMesh`
  // never divides by zero and sees a life below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  SetDirty();
}

void ParticleSystem::Emit(float seconds) {
  time_ += seconds;
  if (time_ <= 0) return;
  if (std::exchange(burstDue_, false)) Spawn(burst);
  // Whole particles are thrown and the fraction is carried over. At a rate of 25 and steps of 0.1
  // seconds, 2.5 are owed: 2 come now, 0.5 stays, and the next step throws 3.
  owed_ += rate * seconds;
  Spawn(static_cast<int>(owed_));
  owed_ = glm::fract(owed_);

  if (time_ < duration) return;
  // The excess counts towards the next cycle: 1.02 of a duration of 1 leaves 0.02, so loops don't
  // drift. The delay isn't repeated.
  time_ -= duration;
  emitting_ = burstDue_ = loop;
}

void ParticleSystem::Spawn(int count) {
  // With `emission` off the cycle still runs its course, but throws nothing.
  if (!emission || count <= 0) return;
  const Rect area = GetNode().GetRect();
  for (int i = 0; i < count; ++i) {
    Particle& particle = particles_.emplace_back();
    // The order of the draws from here on is part of the result: one more or one fewer shifts the
    // random values of everything after it.
    particle.position = {DrawFrom({area.min.x, area.max.x}), DrawFrom({area.min.y, area.max.y})};
    // 0 degrees points along x and 90 along y, against which positive gravity pulls.
    const float heading = Radians(DrawFrom(angle_));
    particle.velocity = Vec2(std::cos(heading), std::sin(heading)) * DrawFrom(speed_);
    particle.lifetime = DrawFrom(lifetime);
    particle.size = DrawFrom(size_);
    particle.rotation = DrawFrom(rotation_);
    particle.spin = DrawFrom(spin_);
    particle.flutter = DrawFrom(flutter_);
    particle.color = PickFrom(colors_, kWhite);
    // The type is spelled out because `nullptr` alone would be deduced as a different one.
    particle.sprite = PickFrom<const Sprite*>(sprites_, nullptr);
  }
}

void ParticleSystem::BuildMesh(Mesh& mesh, const Rect&) {
  if (!particles_.empty() && !sprites_.empty()) {
    // Picture pixels per unit at the largest size: 48 pixels at size 24 make 2. The 1 keeps the
    // divisor above zero.
    mesh.density = sprites_.front()->PixelSize().x / std::max({size_.x, size_.y, 1.f});
  }
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * RampAt(sizeOverLife_, life, 1.f);
    const float aspect = particle.sprite ? particle.sprite->size.y / particle.sprite->size.x : 1;
    Color color = particle.color * RampAt(colorOverLife_, life, kWhite);
    color.a *= RampAt(alphaOverLife_, life, 1.f);

    // The cosine squeezes the height as if the picture tumbled: flat at 90 degrees, upside down at
    // 180.
    const Vec2 size(width, width * aspect * std::cos(Radians(particle.flip)));
    const Affine place = Affine::From(particle.position, particle.rotation, size);
    Quad& quad = mesh.AddRect(Rect::Around(Vec2(0), Vec2(1)), particle.sprite, kWholePicture, color);
    for (Vertex& corner : quad.corners) corner.position = place * corner.position;
  }
}

}  // namespace twinpath
