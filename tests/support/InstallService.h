#pragma once

#include <memory>

#include "drive/Driver.h"

namespace twinpath {

/// Has every launch with these options use one `Service` in place of the desktop's.
template <class Interface, class Service>
Service& InstallService(DriverOptions& options) {
  const auto service = std::make_shared<Service>();
  options.prepareHost = [service, others = options.prepareHost](HeadlessHost& host) {
    if (others) others(host);
    host.Provide<Interface>(service);
  };
  return *service;
}

}  // namespace twinpath
