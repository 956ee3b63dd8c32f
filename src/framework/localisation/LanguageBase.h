#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/localisation/TextArguments.h"

namespace twinpath {

/// Applies a key of the language table to its node, when it is created and at each change of language.
class LanguageBase : public Component {
 public:
  /// Takes another key and applies it.
  void SetContents(std::string_view newKey);
  /// Adds a callback that runs after each time the key is applied by itself, to rebuild what code composes.
  void SetEventFunc(Callback<> func);
  /// Runs the latest such callback now.
  void ExecuteEventFunc() const { func_event(); }

  void Bind(Fields& fields) override;

  /// While it is empty, nothing is applied.
  std::string key;
  /// What the text was last filled with.
  TextArguments arguments;
  /// When false, the key is applied only when code asks.
  bool bAwake = true;

 protected:
  virtual void OnSet() {}
  void OnCreate() override;

 private:
  void Subscribe();
  void Apply();

  Callback<> func_event;
  Signal<> rebuilders_;
  bool subscribed_ = false;
};

}  // namespace twinpath
