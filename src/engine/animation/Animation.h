#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/data/Json.h"
#include "engine/scene/Component.h"

namespace twinpath {

enum class WrapMode { Once = 1, Loop = 2, ClampForever = 8 };

/// Plays the clips that its layout defines, one at a time. Starting a clip first puts back whatever the one
/// before had changed. Hiding the node stops it; a clip started on a hidden node waits until that is shown.
class Animation : public Component {
 public:
  /// With the clip's name, at the start and the end of each play and of each loop.
  Signal<std::string_view> onStart, onFinish;
  /// At each of a clip's "events".
  Signal<> onFrameEvent;

  /// Plays a clip from its start, looping if the clip says so. An unknown name is logged and gives false.
  bool Play(std::string_view name);
  bool Play(std::string_view name, WrapMode wrap);
  /// Leaves everything as it looks now.
  void Stop();
  /// Takes the current clip back to its start. Like `SetTime`, it does nothing for any other clip.
  void Rewind(std::string_view name, WrapMode wrap);
  void SetTime(std::string_view name, float seconds);
  /// Stays with the clip for later plays. At 0 the clip stands still and sends no events.
  void SetSpeed(std::string_view name, float speed);

  /// Also while a clip is held on its last frame by `ClampForever`.
  bool IsPlaying() const { return playing_; }
  /// The clip that was started last; empty before the first.
  std::string_view CurrentName() const { return current_ ? current_->name : std::string_view(); }
  const Clip* FindClip(std::string_view name) const;

  void Bind(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnUpdate(float seconds) override;
  void OnDisable() override { Stop(); }

  /// Stops, and undoes what the current clip has changed.
  void PutBack();

 private:
  /// The layout's text until `Bind` has read it, and then the clips, which copies of the node share.
  struct Library {
    Json unread;
    std::shared_ptr<const std::vector<Clip>> clips;

    friend void ReadJson(const Json& json, Library& library) { library.unread = json; }
  };

  /// A track of the current clip and the node that it drives.
  struct Binding {
    const Track* track;
    Ref<Node> node;
    AnimatedValue rest, shown;

    void Show(AnimatedValue value);
  };

  void ReadClips();
  void Seek(float seconds);
  void Pose();
  /// Sends what is due up to the current time; false when a listener has taken the player elsewhere.
  bool SendEvents();

  Library library_;
  std::string autoPlay_;
  std::map<const Clip*, float> speeds_;

  const Clip* current_ = nullptr;
  std::vector<Binding> bindings_;
  WrapMode wrap_ = WrapMode::Once;
  float time_ = 0;
  size_t nextEvent_ = 0;
  /// Counts the plays, stops and jumps, so that an update notices one made by a listener.
  int takeovers_ = 0;
  bool playing_ = false;
  bool startSent_ = false;
  bool finishSent_ = false;
};

}  // namespace twinpath
