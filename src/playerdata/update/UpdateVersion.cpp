/*
 * Fetches the server's manifest, compares it with the local one and requests the files whose
 * versions differ, without waiting for one before the next. A latch from CounterMgr brings the
 * replies together in Finish, which saves the local manifest. A version is recorded only after its
 * file was written, so a failed file still differs at the next check and is requested again.
 */
#include "playerdata/update/UpdateVersion.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/net/Url.h"
#include "framework/events/CounterMgr.h"
#include "framework/loading/File.h"
#include "framework/loading/Helper.h"
#include "framework/loading/LoadMgr.h"
#include "framework/logging/MDebug.h"
#include "playerdata/GameSettings.h"
#include "playerdata/update/HttpCall.h"

namespace twinpath::Downloaded {
namespace {

std::string ServerUrl(std::string_view file) {
  return Settings().configServer + "/config/" + PercentEncode(file, "/");
}

/// The server chooses these paths. They must stay in the data folder, and off the manifest.
bool MayBePatched(const std::string& file) {
  // The search covers the whole text, so a name such as "a..b.json" is refused too.
  if (!Util::File::IsInsideDataFolder(file) || file.find("..") != file.npos || file.find('\\') != file.npos) {
    return false;
  }
  // Normalising first means that "./version_manifest.json" is refused like the plain name.
  return *std::filesystem::path(file).lexically_normal().begin() != UpdateVersion::VersionFile;
}

bool TryWrite(std::string_view file, std::string_view text) {
  // Parsed before the write, so that a broken reply leaves the old file in place.
  if (file.ends_with(".json") && !Json::TryParse(text)) {
    MDebug::LogError(fmt::format("The download of {} is not JSON.", file));
    return false;
  }
  try {
    Util::File::WriteFile(file, text);
    return true;
  } catch (const std::filesystem::filesystem_error& error) {
    MDebug::LogError(error.what());
    return false;
  }
}

}  // namespace

std::optional<VersionInfo> VersionInfo::Parse(std::string_view text) {
  const Json cfgs = Json::TryParse(text).value_or(Json())["cfgs"];
  return cfgs.IsObject() ? std::optional(VersionInfo{cfgs}) : std::nullopt;
}

void UpdateVersion::CheckVersion() {
  if (Settings().configServer.empty() || !Util::Helper::IsNetworkReachability()) return func_finish();
  const auto onReply = [this](const HttpResponse* response) {
    response ? ComparisonVersion(response->body) : func_finish();
  };
  HttpCall call = HTTPMgr::Request(ServerUrl(VersionFile), {this, onReply});
  call.request.maxBytes = HttpCall::kShortReplyBytes;
  call.Send();
}

void UpdateVersion::ComparisonVersion(const std::string& text) {
  MDebug::Log("========ComparisonVersion s_msg:" + text);
  const std::optional<VersionInfo> remote = VersionInfo::Parse(text);
  if (!remote) return func_finish();
  // A missing or unreadable local manifest counts as an empty one.
  local_ = VersionInfo::Parse(LoadMgr::LoadText(VersionFile, "").value_or("")).value_or(VersionInfo());

  const std::string latch = CounterMgr::Create({this, &UpdateVersion::Finish});
  for (const auto& [file, version] : remote->cfgs.Members()) {
    if (!MayBePatched(file)) {
      MDebug::LogError("The manifest names a file that may not be written: " + file);
    } else if (local_.cfgs[file] != version) {
      // Any difference in version leads here, not only a higher one, so the server can also bring
      // back an earlier file.
      Download(file, version, latch);
    }
  }
  // Comes after the loop, so that every download is counted first. A check with nothing to
  // download relies on this call to reach Finish.
  CounterMgr::Finish(latch);
}

void UpdateVersion::Download(const std::string& file, const Json& version, const std::string& latch) {
  // Each Add needs its Del, and each func_progress_add its func_progress_del; onReply makes both
  // calls after success and failure alike.
  CounterMgr::Add(latch);
  func_progress_add();
  const auto onReply = [this, file, version, latch](const HttpResponse* response) {
    func_progress_del();
    if (response && TryWrite(file, response->body)) local_.cfgs.Set(file, version);
    // Must stay last: it may run Finish, which saves local_, so this file's version has to be
    // recorded by then.
    CounterMgr::Del(latch);
  };
  HTTPMgr::Request(ServerUrl(file), {this, onReply}).Send();
}

void UpdateVersion::Finish() {
  // local_ began as the old manifest, so entries that the server no longer names are kept.
  TryWrite(VersionFile, Json::Object({{"cfgs", local_.cfgs}}).Dump());
  func_finish();
}

}  // namespace twinpath::Downloaded
