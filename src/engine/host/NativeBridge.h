#pragma once

#include <string_view>

#include "engine/data/Json.h"

namespace twinpath {

/// An object of a native plug-in. What it has to say later comes through `Application::SendMessage`.
class NativeObject {
 public:
  virtual ~NativeObject() = default;

  /// Null stands for no argument, and for no result.
  virtual Json Call(std::string_view method, const Json& argument) = 0;
};

/// The way to the platform's native plug-ins.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  /// The object in a static field of a native class; none when the plug-in is not there.
  virtual NativeObject* Find(std::string_view className, std::string_view field) = 0;
};

}  // namespace twinpath
