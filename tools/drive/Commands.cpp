/*
 * Turns a line of text into calls on the driver and a JSON answer. RunCommand reads the first
 * word, finds its handler in kCommands and passes on the rest of the line as Arguments, which the
 * handler consumes from left to right. Handlers that only act leave the answer as it is, and those
 * that read the game add fields to it. Failures travel as exceptions and become an answer in
 * RunCommand.
 */
#include "drive/Commands.h"

#include <map>
#include <sstream>

#include "drive/BoardView.h"
#include "drive/Navigation.h"
#include "engine/core/EnumNames.h"
#include "engine/data/Serial.h"

namespace twinpath {
namespace {

/// What follows the command's name on its line.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : stream_(line) {}

  // Skips white space but consumes nothing else. At the end of the line peek gives EOF, which
  // counts as no number, and that is how a list of points ends.
  bool IsNumberNext() {
    const int next = (stream_ >> std::ws).peek();
    return next == '-' || next == '.' || std::isdigit(next);
  }

  template <class T>
  T Next() {
    T value{};
    if (!(stream_ >> value)) throw DriveError("an argument is missing or malformed");
    return value;
  }

  // Braces evaluate from left to right, so x is read before y; a call in parentheses would not
  // promise that order.
  Vec2 Point() { return {Next<float>(), Next<float>()}; }

  std::string Rest() {
    std::string rest;
    // getline fails when nothing is left, so a missing text is an error and not an empty string.
    if (!std::getline(stream_ >> std::ws, rest)) throw DriveError("an argument is missing");
    return rest;
  }

 private:
  std::istringstream stream_;
};

void Set(Driver& driver, Arguments& arguments, Json&) {
  const auto key = arguments.Next<std::string>();
  // The key ends at the first space and the value is parsed as JSON, so a text needs its quotes:
  // set name "a b".
  driver.Set(key, Json::Parse(arguments.Rest()));
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
  // A leading digit, minus or point means coordinates. Anything else is a control's name, taken to
  // the end of the line so that it may contain spaces.
  if (arguments.IsNumberNext()) return driver.Tap(arguments.Point());
  driver.Tap(arguments.Rest());
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
  // Two points are required and more may follow: "drag 0 0 100 0 100 50" goes right and then down.
  std::vector<Vec2> points{arguments.Point(), arguments.Point()};
  while (arguments.IsNumberNext()) points.push_back(arguments.Point());
  driver.Drag(points);
}

void Clock(Driver& driver, Arguments& arguments, Json&) {
  const std::optional<DateTime> now = DateTime::Parse(arguments.Rest());
  if (!now) throw DriveError("a date is written 2020/9/27 0:00:00");
  driver.SetClock(*now);
}

void State(Driver& driver, Arguments&, Json& answer) {
  Json buttons = Json::Array();
  for (const auto& [path, point] : driver.Controls()) {
    const Vec2Int pixel(glm::round(point));
    buttons.Push(Json::Object({{"path", path}, {"x", pixel.x}, {"y", pixel.y}}));
  }
  answer.Set("screen", CurrentScreen()).Set("dialogs", ToJson(OpenDialogs()));
  answer.Set("texts", ToJson(VisibleTexts())).Set("buttons", buttons);
}

void Board(Driver& driver, Arguments&, Json& answer) {
  const BoardView board = ReadBoard(driver);
  Json cells = Json::Array();
  for (const BoardView::Place& place : board.cells) {
    const Vec2Int pixel(glm::round(place.point));
    cells.Push(Json::Object({{"kind", place.kind},
                             {"stone", place.stone},
                             {"covered", place.covered},
                             {"bomb", place.bomb},
                             {"x", pixel.x},
                             {"y", pixel.y}}));
  }
  answer.Set("status", NameOf(board.status)).Set("width", board.width).Set("height", board.height);
  answer.Set("score", board.score).Set("time", board.time).Set("cells", cells);
}

// Times are clamped to between 0 and 1e6 seconds. For a wait the upper end makes 60 million
// frames, which still fits the int that the driver counts them in.
const std::map<std::string, void (*)(Driver&, Arguments&, Json& answer)> kCommands = {
    {"set", Set},
    {"get", [](Driver& d, Arguments& a, Json& answer) { answer.Set("value", d.Get(a.Rest())); }},
    {"wait", [](Driver& d, Arguments& a, Json&) { d.Wait(std::clamp(a.Next<float>(), 0.f, 1e6f)); }},
    {"rest", [](Driver& d, Arguments& a, Json&) { d.Rest(std::clamp(a.Next<float>(), 0.f, 1e6f)); }},
    {"tap", Tap},
    {"drag", Drag},
    {"back", [](Driver& d, Arguments&, Json&) { d.Back(); }},
    {"type", [](Driver& d, Arguments& a, Json&) { d.Type(a.Rest()); }},
    {"background", [](Driver& d, Arguments&, Json&) { d.Background(); }},
    {"foreground", [](Driver& d, Arguments&, Json&) { d.Foreground(); }},
    {"clock", Clock},
    {"state", State},
    {"board", Board},
    {"shot", [](Driver& d, Arguments& a, Json&) { d.Shot(a.Rest()); }},
};

}  // namespace

Json RunCommand(Driver& driver, const std::string& line) {
  try {
    // Parsing happens inside the try as well, so an empty line gets an answer with an error like
    // any other failure.
    Arguments arguments(line);
    const auto command = kCommands.find(arguments.Next<std::string>());
    if (command == kCommands.end()) throw DriveError("there is no such command");
    // If the handler throws, this object is dropped and a new one carries the error; frames that
    // have already run are not undone.
    Json answer = Json::Object({{"ok", true}});
    command->second(driver, arguments, answer);
    return answer;
  } catch (const std::runtime_error& error) {
    return Json::Object({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace twinpath
