/*
 * Passes language changes on to the subclass's `OnSet` and then to callbacks.
 */
#include "framework/localisation/LanguageBase.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "framework/localisation/LanguageManager.h"

namespace twinpath {

void LanguageBase::Bind(Fields& fields) {
  fields.Optional("key", key);
  fields.Optional("bAwake", bAwake);
}

void LanguageBase::OnCreate() {
  if (!bAwake) return;
  Subscribe();
  // A parent is created first, and may have composed the text already.
  Apply();
}

void LanguageBase::SetContents(std::string_view newKey) {
  key = newKey;
  // Arguments given for the old key must not fill the new text.
  arguments = {};
  if (!key.empty()) OnSet();
}

void LanguageBase::SetEventFunc(Callback<> func) {
  func_event = func;
  rebuilders_.Add(std::move(func));
  // With `bAwake` false, `OnCreate` has not subscribed, so this does.
  Subscribe();
}

void LanguageBase::Subscribe() {
  if (!std::exchange(subscribed_, true))
    LanguageManager::Instance().AddEventHandler({this, &LanguageBase::Apply});
}

void LanguageBase::Apply() {
  if (bAwake && !key.empty()) OnSet();
  // Runs after `OnSet`, so that composed text replaces the plain entry.
  rebuilders_();
}

}  // namespace twinpath
