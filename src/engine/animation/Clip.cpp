/*
 * Turns one clip of a layout's JSON into a `Clip`, and works out a track's value at a given time.
 * `Clip::Read` goes through the members: a few reserved words set the clip's own fields, and any
 * other member names a track, which `ReadTrack` checks against the node and `ReadKeys` fills.
 * `Track::At` relies on what reading ensures, that a track has at least one key and that its keys
 * ascend in time.
 */
#include "engine/animation/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/data/Serial.h"
#include "engine/scene/Node.h"

namespace twinpath {
namespace {

/// Reads "0.3" or "0.3 OutBack".
void ReadMoment(const std::string& text, Track::Key& key) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, key.time);
  // Written as a negation so that "nan", which `from_chars` accepts, is refused along with
  // negative times.
  if (error != std::errc() || !(key.time >= 0) || (rest != end && *rest != ' ')) {
    throw DataError(fmt::format("\"{}\" is not a time", text));
  }
  // Without a name after the space, the key keeps the ease that the caller put in.
  if (rest != end) key.ease = FromJson<Ease>(std::string(rest + 1, end));
}

std::vector<Track::Key> ReadKeys(const Json& json, const AnimatedProperty& property, float length,
                                 Ease ease) {
  std::vector<Track::Key> keys;
  if (json.IsObject()) {
    for (const auto& [moment, value] : json.Members()) {
      ReadMoment(moment, keys.emplace_back(Track::Key{0, property.read(value), ease}));
    }
    // `At` searches by halves and needs ascending times. Keys of the same time keep their order,
    // which makes a sudden jump from one value to the next.
    std::ranges::stable_sort(keys, {}, &Track::Key::time);
  } else {
    // A single value becomes one key at time 0 and so holds throughout; only a longer list needs a
    // length to be spread over.
    const std::vector<Json> values = json.IsArray() ? json.Items() : std::vector<Json>(1, json);
    if (values.size() > 1 && length <= 0) throw DataError("a list of values needs the clip's \"length\"");
    for (const Json& value : values) {
      // The keys read so far give the index: with a length of 2, three values land at 0, 1 and 2.
      // The first is set apart because a lone value would divide 0 by 0.
      const float part =
          keys.empty() ? 0 : static_cast<float>(keys.size()) / static_cast<float>(values.size() - 1);
      keys.push_back({length * part, property.read(value), ease});
    }
  }
  if (keys.empty()) throw DataError("a track needs a value");
  return keys;
}

/// The name is "Child/Path.property", or the bare property for the node itself.
Track ReadTrack(const std::string& name, const Json& json, Node& node, float length, Ease ease) {
  // The last dot divides the name, so the path itself may contain dots.
  const size_t dot = name.rfind('.');
  Track track;
  track.path = dot == std::string::npos ? "." : name.substr(0, dot);
  track.property = &AnimatedProperty::Named(dot == std::string::npos ? name : name.substr(dot + 1));
  Node* target = node.FindChild(track.path);
  if (!target) throw DataError(fmt::format("there is no node \"{}\"", track.path));
  if (!track.property->fits(*target)) throw DataError(target->Name() + " has no such property");
  track.keys = ReadKeys(json, *track.property, length, ease);
  return track;
}

}  // namespace

// Finds the first key later than `time` and blends towards it from the one before. Outside the
// keys the nearest end value holds. The divisor below can't be zero, since `before` is not later
// than `time` and `after` is. Keys at 1 and 3 give half the way at time 2, before easing.
AnimatedValue Track::At(float time) const {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *std::prev(after);
  if (after == keys.end()) return before.value;

  const float way = Eased(after->ease, (time - before.time) / (after->time - before.time));
  const auto blend = [&]<class T>(T from) -> AnimatedValue {
    // There is nothing between two flags or two pointers, so the earlier value stays until the
    // next key's time.
    if constexpr (std::is_same_v<T, bool> || std::is_pointer_v<T>) {
      return from;
    } else {
      return Lerp(from, std::get<T>(after->value), way);
    }
  };
  return std::visit(blend, before.value);
}

Clip Clip::Read(std::string name, const Json& json, Node& node) {
  Clip clip{.name = std::move(name)};
  // Read ahead of the loop, because tracks need both wherever they stand among the members.
  const float length = json.Has("length") ? json["length"].AsFloat() : 0;
  const Ease ease = json.Has("ease") ? FromJson<Ease>(json["ease"]) : Ease::InOutSine;
  float latest = 0;
  for (const auto& [key, value] : json.Members()) {
    try {
      if (key == "loop") {
        clip.loop = value.AsBool();
      } else if (key == "next") {
        clip.next = value.AsString();
      } else if (key == "events") {
        ReadJson(value, clip.events);
        std::ranges::sort(clip.events);
        if (!clip.events.empty()) latest = std::max(latest, clip.events.back());
      } else if (key != "length" && key != "ease") {
        clip.tracks.push_back(ReadTrack(key, value, node, length, ease));
        latest = std::max(latest, clip.tracks.back().keys.back().time);
      }
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}: {}", clip.name, key, error.what()));
    }
  }
  // A last key or event at 1.5 stretches a length of 1 to 1.5, so none is cut off; a greater
  // length leaves the last values standing.
  clip.length = std::max(length, latest);
  return clip;
}

}  // namespace twinpath
