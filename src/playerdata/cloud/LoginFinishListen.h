#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace twinpath {

/// Settles, after a sign-in, whether the account's progress or this device's is played on.
class LoginFinishListen : public Component {
 public:
  /// `sjson` is the account document, which the cloud has when `status` is "succ".
  void LoginFinishReadData(const std::string& sjson, const std::string& status);

 protected:
  void OnCreate() override;

 private:
  struct Download;

  /// Gives the account this device's progress.
  void UploadDoc_();
  /// Reads the account's progress beside the records in play, which stay as they are until it is chosen.
  void DownloadDoc_(const std::string& sjson);
  void Choose(const std::shared_ptr<Download>& download);
};

}  // namespace twinpath
