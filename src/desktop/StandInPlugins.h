#pragma once

#include "desktop/StandInAds.h"
#include "engine/host/NativeBridge.h"

namespace twinpath {

/// The native plug-ins that the desktop has a stand-in for. It has none for an app store's.
class StandInPlugins final : public NativeBridge {
 public:
  NativeObject* Find(std::string_view className, std::string_view field) override {
    return className == "com.ravo.AdManagerProxy" && field == "ins" ? &ads_ : nullptr;
  }

 private:
  StandInAds ads_;
};

}  // namespace twinpath
