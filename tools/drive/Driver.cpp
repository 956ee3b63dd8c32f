/*
 * Runs the application on a headless host, with a clock that moves only when the driver advances
 * it. Input calls hand over an event and then step a frame, so the game has had a frame to act on
 * it when they return. Step advances one frame and lets Pacing decide how far the application
 * steps, while Rest jumps over still stretches and may leave a wait open, which EndRest closes
 * before the next frame or input. Window pixels become world coordinates on the way in and turn
 * back on the way out.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"

namespace twinpath {
namespace {

constexpr int kFinger = 0;
constexpr float kSecondsToReach = 3;
constexpr float kDragPixelsPerFrame = 24;
constexpr int kRealMillisecondsPerFrame = 16;

// Compares whole names from the last one upwards. For "Panel/CloseBtn" it strips CloseBtn and the
// slash, then matches Panel against the parent; "Btn" alone does not match CloseBtn.
bool PathEndsIn(const Node& node, std::string_view name) {
  if (!name.ends_with(node.Name())) return false;
  name.remove_suffix(node.Name().size());
  if (name.empty()) return true;
  return name.ends_with('/') && node.Parent() && PathEndsIn(*node.Parent(), name.substr(0, name.size() - 1));
}

// Rounds up to whole frames, with a hundredth of a frame of slack so that float error adds none:
// 0.5 s is 30 frames, 0.51 s is 31.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds - 0.01f)); }

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) { Launch(); }

Driver::~Driver() { Close(); }

void Driver::Launch() {
  host_ = std::make_unique<HeadlessHost>(options_.host, options_.now, options_.seed);
  // Comes before the Application is built on the host, so that it finds the replaced services in
  // place.
  if (options_.prepareHost) options_.prepareHost(*host_);
  app_ = std::make_unique<Application>(*host_);
  AddGameComponents(*app_);
  composed_ = false;
  // Steps that Pacing makes through this callback run afterCommit too, just as those in Step do.
  pacing_ = std::make_unique<Pacing>(*app_, clock_, [this](float seconds) {
    app_->Step(seconds);
    if (afterCommit) afterCommit();
  });
  started_ = false;
}

void Driver::Close() {
  // Tears down in the reverse order of Launch, because pacing refers to the application and the
  // application to the host.
  if (app_) app_->Close();
  pacing_.reset();
  app_.reset();
  host_.reset();
}

void Driver::Restart() {
  // The calendar lives in the host, so it must be saved before Close destroys it. The seed goes up
  // by one for the new launch, while clock_ simply runs on.
  options_.now = host_->Now();
  ++options_.seed;
  Close();
  Launch();
}

Json Driver::Get(std::string_view key) const {
  const KeyValueStore::Value* value = app_->Store().Find(key);
  return value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json();
}

void Driver::Set(std::string_view key, const Json& value) {
  KeyValueStore& store = app_->Store();
  // Null deletes the key. Ints are tested before numbers in general, so that a whole number is
  // stored as an int.
  if (value.IsNull()) return store.Delete(key);
  if (value.IsBool()) return store.Set(key, value.AsBool() ? 1 : 0);
  if (value.IsInt()) return store.Set(key, value.AsInt());
  if (value.IsNumber()) return store.Set(key, value.AsFloat());
  store.Set(key, value.IsString() ? value.AsString() : value.Dump());
}

void Driver::Step() {
  if (!std::exchange(started_, true) && options_.startGame) StartGame(*app_);
  // Must precede Advance: it ends the wait at clock_ plus one frame, which is the time that
  // Advance is about to reach.
  EndRest();
  Advance(kFrameSeconds);
  // A paused or quitting game gets no frame, though the clock has moved. Pacing starts again from
  // the present time, so the pause is not left for a later frame to make up.
  if (app_->IsPaused() || app_->IsQuitting()) return pacing_->Restart(clock_);
  // Game frames pass much faster than a server replies, so an open request is given some real time
  // in each frame.
  if (app_->Http().Busy()) app_->Http().Wait(kRealMillisecondsPerFrame);
  const float seconds = pacing_->StepTo(clock_);
  options_.runFrame ? options_.runFrame(*app_) : app_->Step(seconds);
  if (afterCommit) afterCommit();
}

void Driver::Advance(double seconds) {
  clock_ += seconds;
  host_->SetNow(host_->Now().AddSeconds(seconds));
}

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

// Tests `done` before each frame and once more after the last, so 0 seconds means a single test
// without a frame.
bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
  for (int frames = FramesIn(seconds); !done(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

void Driver::Rest(float seconds) {
  const double end = clock_ + seconds;
  for (;;) {
    // Nothing is stepped in this state, so the remaining time passes in one go.
    if (app_->IsPaused() || app_->IsQuitting()) return Advance(end - clock_);
    if (const std::optional<double> until = pacing_->WaitUntil()) {
      // The frame that ends the wait starts a frame before it is due.
      const double frameStart = std::min(*until, end) - kFrameSeconds;
      if (frameStart > clock_) Advance(frameStart - clock_);
      if (*until > end) return;
    } else if (clock_ + kFrameSeconds > end + 1e-9) {
      // The slack in the test keeps rounding in the summed clock from costing the last frame.
      return;
    }
    Step();
    // The first frame composed shows the game, as a window's first frame is always drawn.
    pacing_->Shown(app_->GetRenderer().Compose(app_->Root()) || !std::exchange(composed_, true));
  }
}

void Driver::Tap(Vec2 point) { Drag({point}); }

void Driver::Tap(std::string_view name) {
  std::optional<Vec2> point;
  // The condition keeps the point that it found, and no frame runs between finding and pressing.
  if (!WaitUntil([&] { return (point = FindControl(name)).has_value(); }, kSecondsToReach)) {
    throw DriveError(fmt::format("no tap reaches a control named {}", name));
  }
  Tap(*point);
}

// Needs at least one point; a single one makes a tap, with a frame after the press and another
// after the release. Longer strokes are cut into equal moves of at most 24 pixels, a frame each:
// 60 pixels take 3 moves of 20.
void Driver::Drag(const std::vector<Vec2>& points) {
  Input& input = GetInput();
  input.PointerDown(kFinger, ToWorld(points.front()));
  Step();
  for (size_t i = 1; i < points.size(); ++i) {
    const float steps = std::ceil(glm::distance(points[i - 1], points[i]) / kDragPixelsPerFrame);
    for (float step = 1; step <= steps; ++step) {
      input.PointerMove(kFinger, ToWorld(Lerp(points[i - 1], points[i], step / steps)));
      Step();
    }
  }
  input.PointerUp(kFinger, ToWorld(points.back()));
  Step();
}

void Driver::Back() {
  GetInput().PressBack();
  Step();
}

void Driver::Type(std::string text) {
  GetInput().TypeText(std::move(text));
  Step();
}

Input& Driver::GetInput() {
  EndRest();
  return app_->GetInput();
}

void Driver::EndRest() {
  // The frame that comes next ends the wait, and the rest of the wait is spent before it.
  pacing_->EndWait(clock_ + kFrameSeconds);
}

void Driver::Background() {
  app_->SetFocused(false);
  SetPaused(true);
}

void Driver::Foreground() {
  SetPaused(false);
  app_->SetFocused(true);
}

void Driver::SetPaused(bool paused) {
  // Closes an open wait while the application is still in its old state, before the pause begins
  // or ends.
  EndRest();
  app_->SetPaused(paused);
  if (afterCommit) afterCommit();
}

Vec2 Driver::ToWorld(Vec2 point) const { return host_->GetDisplay().Points().ToWorld(point); }

Vec2 Driver::PointOf(const Node& node) const {
  return host_->GetDisplay().Points().ToWindow(node.WorldRect().Centre());
}

const Component* Driver::PressTargetAt(Vec2 point) const {
  return app_->GetInput().PressTargetAt(ToWorld(point));
}

// Tries the centre and then a spot near each edge, so a partly covered control is still found by
// its free side. A spot counts only if the press would go to this very node, not to a child or to
// something on top.
std::optional<Vec2> Driver::Reach(Node& node) const {
  const PressHandler* handler = node.Find<PressHandler>();
  if (!handler || !handler->TakesPresses()) return std::nullopt;
  for (const Vec2 spot :
       {Vec2(0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f)}) {
    const Vec2 world = node.ToWorld(node.GetRect().At(spot));
    const Component* target = app_->GetInput().PressTargetAt(world);
    if (target && &target->GetNode() == &node) return host_->GetDisplay().Points().ToWindow(world);
  }
  return std::nullopt;
}

std::vector<Driver::Control> Driver::Controls() const {
  std::vector<Control> controls;
  for (Node* node : app_->Root().Subtree(false)) {
    if (const auto point = Reach(*node)) controls.push_back({node->Path(), *point});
  }
  return controls;
}

std::optional<Vec2> Driver::FindControl(std::string_view name) const {
  for (Node* node : app_->Root().Subtree(false)) {
    if (!PathEndsIn(*node, name)) continue;
    if (const auto point = Reach(*node)) return point;
  }
  return std::nullopt;
}

// Keeps the last match in Subtree order, reachable or not, whereas FindControl returns the first
// one that a tap reaches.
Node* Driver::FindNode(std::string_view name) const {
  Node* found = nullptr;
  for (Node* node : app_->Root().Subtree(false)) {
    if (PathEndsIn(*node, name)) found = node;
  }
  return found;
}

void Driver::Shot(const std::filesystem::path& file) {
  // Step does not draw, so the frame is composed here to show the scene as it is now.
  app_->GetRenderer().Compose(app_->Root());
  host_->GetDisplay().SaveScreenshot(app_->GetRenderer().Frame(), file);
}

}  // namespace twinpath
