/*
 * Spoils data a little at a time, with each choice drawn from the caller's dice. MutateDocument
 * takes a whole document and passes it on as JSON, text or bare bytes. MutateJson goes down a
 * single branch, through MutateMember and MutateItems, until it meets a plain value and swaps that
 * for a wild one, so the rest of the document mostly keeps its shape.
 */
#include "soak/Mutation.h"

#include <climits>

namespace twinpath::soak {
namespace {

// The items must not be empty, as the last index would be -1.
int AnyIndex(const auto& items, Dice& dice) { return dice.Between(0, std::ssize(items) - 1); }

Json ArrayOf(const std::vector<Json>& items) {
  Json array = Json::Array();
  for (const Json& item : items) array.Push(item);
  return array;
}

Json MutateMember(const Json& object, const std::string& chosen, Dice& dice) {
  Json result = Json::Object();
  for (const auto& [name, value] : object.Members()) {
    // One time in ten the chosen member is left out altogether.
    if (name != chosen) {
      result.Set(name, value);
    } else if (!dice.Percent(10)) {
      result.Set(name, MutateJson(value, dice));
    }
  }
  return result;
}

/// Every row gets the same value, so that the row in play has it, whichever that is.
void MutateColumn(std::vector<Json>& rows, const Json& sample, Dice& dice) {
  const auto [name, value] = dice.OneOf(sample.Members());
  const Json mutated = MutateJson(value, dice);
  for (Json& row : rows) {
    if (row.IsObject()) row.Set(name, mutated);
  }
}

Json MutateItems(std::vector<Json> items, Dice& dice) {
  const int index = AnyIndex(items, dice);
  // A copy, since the array is changed below while the item is still read.
  const Json item = items[index];
  // Of ten ways, 0 drops the item, 1 cuts the array after it, 2 repeats it, 3 shuffles, and 4 to 6
  // change a column if it is an object with members. 7 to 9, and 4 to 6 for anything else, change
  // it alone.
  const int way = dice.Between(0, 9);
  if (way == 0) {
    items.erase(items.begin() + index);
  } else if (way == 1) {
    items.resize(index + 1);
  } else if (way == 2) {
    items.insert(items.begin() + index, dice.Between(1, 12), item);
  } else if (way == 3) {
    items = dice.Shuffled(items);
  } else if (way < 7 && item.IsObject() && !item.Members().empty()) {
    MutateColumn(items, item, dice);
  } else {
    items[index] = MutateJson(item, dice);
  }
  return ArrayOf(items);
}

}  // namespace

int WildInt(Dice& dice) {
  if (dice.Percent(50)) return dice.Between(-1, 9);
  return dice.OneOf<int>({-100, 30, 31, 99, 100, 1000, 99'999, 1'000'000, 999'999'999, INT_MAX, INT_MIN});
}

std::string WildText(Dice& dice) {
  // The null byte is built by count, because as a plain literal it would end at once and give an
  // empty text.
  return dice.OneOf<std::string>({"",
                                  " ",
                                  "|",
                                  ",",
                                  "0|",
                                  "|||",
                                  "x",
                                  "-1",
                                  "nan",
                                  "1e39",
                                  "null",
                                  "[]",
                                  "{}",
                                  "{",
                                  "[1,",
                                  "{0}{1}{9}",
                                  "{0:99999999}",
                                  "%s%n",
                                  "<color=#>",
                                  "<size=99999>big</b>",
                                  "\n\n",
                                  "../../save.db",
                                  "/",
                                  "连🙂\u202e",
                                  "0001/1/1 0:00:00",
                                  "9999/12/31 23:59:59",
                                  "2026/2/30 25:61:61",
                                  std::string(1, '\0'),
                                  std::string(3000, 'W')});
}

Json WildValue(Dice& dice) {
  return dice.OneOf<Json>({Json(), true, WildInt(dice), int64_t{1} << 40, 0.5, -1e30, 1e300, WildText(dice),
                           Json::Array(), Json::Array().Push(Json()), Json::Array().Push(WildInt(dice)),
                           Json::Object()});
}

std::string MutateText(std::string text, Dice& dice) {
  constexpr char kDigits[] = "0123456789";
  if (text.empty() || dice.Percent(25)) return WildText(dice);
  const size_t from = AnyIndex(text, dice);
  // In "login|succ|30" a search from 3 finds the number at 11 and replaces 30 whole; one from 12
  // replaces just the 0. Where the digits run to the end of the text, the count is far too large
  // and replace stops at the end.
  if (const size_t number = text.find_first_of(kDigits, from); number != text.npos && dice.Percent(70)) {
    return text.replace(number, text.find_first_not_of(kDigits, number) - number,
                        std::to_string(WildInt(dice)));
  }
  const size_t separator = text.find_first_of("|,/ ", from);
  if (separator == text.npos) return text + WildText(dice);
  // With from at 3 the separator is at 5, which gives "login" or "login|succ|30|succ|30".
  return dice.Percent(50) ? text.substr(0, separator) : text + text.substr(separator);
}

Json MutateJson(const Json& json, Dice& dice) {
  // Asked again at each level on the way down, so that a whole branch can be swapped as well as a
  // plain value.
  if (dice.Percent(5)) return WildValue(dice);
  if (json.IsBool()) return !json.AsBool();
  if (json.IsNumber()) return WildInt(dice);
  if (json.IsString()) return MutateText(json.AsString(), dice);
  if (json.IsArray() && !json.Items().empty()) return MutateItems(json.Items(), dice);
  if (json.IsObject() && !json.Members().empty())
    return MutateMember(json, dice.OneOf(json.Members()).first, dice);
  // Null and empty arrays or objects end up here, having nothing inside to change.
  return WildValue(dice);
}

std::string MutateBytes(std::string bytes, Dice& dice) {
  if (bytes.empty()) return WildText(dice);
  const int from = AnyIndex(bytes, dice);
  const auto anyByte = [&dice] { return static_cast<char>(dice.Between(0, 255)); };
  switch (dice.Between(0, 3)) {
    case 0: bytes.resize(from); break;
    case 1:
      // The end lies at least one past from, so the run is never empty.
      std::generate(bytes.begin() + from, bytes.begin() + dice.Between(from + 1, std::ssize(bytes)), anyByte);
      break;
    case 2: std::fill_n(bytes.begin(), from + 1, '\0'); break;
    default:
      for (int left = dice.Between(1, 8); left > 0; --left) bytes[AnyIndex(bytes, dice)] = anyByte();
  }
  return bytes;
}

std::string MutateDocument(const std::string& document, Dice& dice) {
  if (dice.Percent(10)) return MutateBytes(document, dice);
  const std::optional<Json> json = Json::TryParse(document);
  return json ? MutateJson(*json, dice).Dump() : MutateText(document, dice);
}

}  // namespace twinpath::soak
