/*
 * Keeps one Json document per collection in `documents` and runs `done` before a request returns.
 * Requests first pass `Serves`, so an unreachable cloud or a foreign uid fails without touching
 * stored data. `Write` replaces a whole document, while `Update` changes single fields through
 * `With`.
 */
#include "support/MemoryCloud.h"

namespace twinpath {
namespace {

/// `object` with `value` at a dotted path; null removes the field.
Json With(const Json& object, std::string_view path, const Json& value) {
  // Splits at the first point only: "a.b.c" gives "a" here and "b.c" to the recursion.
  const size_t point = path.find('.');
  const std::string_view name = path.substr(0, point);
  const Json member = point == path.npos ? value : With(object[name], path.substr(point + 1), value);
  Json changed = Json::Object();
  if (object.IsObject()) {
    for (const auto& [key, kept] : object.Members()) {
      if (key != name) changed.Set(key, kept);
    }
  }
  // Only a null member is dropped, so removing "a.b" from {"a":{"b":1}} leaves "a" as an empty
  // object.
  return member.IsNull() ? changed : changed.Set(name, member);
}

}  // namespace

void MemoryCloud::Read(std::string_view collection, std::string_view uid,
                       Callback<ReadResult, const std::string&> done) {
  if (!Serves(uid) || !readable) return done(ReadResult::Failed, "");
  const auto document = documents.find(std::string(collection));
  if (document == documents.end()) return done(ReadResult::NoDocument, "");
  done(ReadResult::Found, document->second.Dump());
}

void MemoryCloud::Write(std::string_view collection, std::string_view uid, std::string_view document,
                        Callback<bool> done) {
  if (!Serves(uid)) return done(false);
  documents[std::string(collection)] = Json::Parse(document);
  done(true);
}

void MemoryCloud::Update(std::string_view collection, std::string_view uid, const Json& fields,
                         Callback<bool> done) {
  if (!Serves(uid)) return done(false);
  updates.push_back(fields);
  Json& document = documents[std::string(collection)];
  // Applied in turn, so a later path builds on the earlier ones.
  for (const auto& [path, value] : fields.Members()) document = With(document, path, value);
  done(true);
}

}  // namespace twinpath
