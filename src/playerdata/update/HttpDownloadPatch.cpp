/*
 * Checks the arguments and the network, then sends one request that writes to disk, with its
 * handlers bound to this object. Without a network, failCallBack runs before StartDownload
 * returns, so a caller must be ready for it at once. After a sent request the end handler calls
 * either callback or failCallBack, and then logs.
 */
#include "playerdata/update/HttpDownloadPatch.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/RunScoped.h"
#include "engine/net/HttpClient.h"
#include "framework/loading/Helper.h"
#include "framework/logging/MDebug.h"

namespace twinpath {
namespace {

// Held outside the downloader, so that successes of different HttpDownloadPatch objects add to one
// count.
struct Tally {
  int LoadCount = 0;
};

std::string Stamped(std::string_view text) {
  return fmt::format("time: {} {}", DateTime::Now().ToString(), text);
}

}  // namespace

void HttpDownloadPatch::StartDownload(const std::string& downloadUrl, const std::filesystem::path& savePath,
                                      double timeout, Callback<> callback, Callback<> failCallBack,
                                      Callback<float> proCall) {
  if (downloadUrl.empty() || savePath.empty()) return;
  if (!Util::Helper::IsNetworkReachability()) {
    MDebug::Log("DownloadManager: Network NotReachable");
    return failCallBack();
  }

  HttpRequest request;
  request.url = downloadUrl;
  request.saveTo = savePath;
  request.disableCache = true;
  request.maxBytes = maxBytes_;
  (patience_ == Patience::Total ? request.timeout : request.stallTimeout) = timeout;
  request.onProgress = {this, [proCall](float share) {
                          MDebug::Log(fmt::format("download:{:.0f}%", share * 100));
                          proCall(share);
                        }};

  // Keeps what follows the last slash. Without a slash, rfind gives npos, adding 1 wraps it to 0,
  // and the whole address is the name.
  const std::string name = downloadUrl.substr(downloadUrl.rfind('/') + 1);
  const auto onEnd = [name, callback, failCallBack](const HttpResponse& response) {
    if (response.Succeeded()) {
      callback();
      MDebug::Log(Stamped(fmt::format("下载成功: {} name: {}", ++RunScoped<Tally>().LoadCount, name)));
    } else {
      failCallBack();
      MDebug::LogError(Stamped("下载失败! " + name));
    }
  };
  MDebug::Log(Stamped("realUrl :" + downloadUrl));
  App().Http().Send(std::move(request), {this, onEnd});
}

}  // namespace twinpath
