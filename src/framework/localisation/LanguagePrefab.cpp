/*
 * Replaces a child node with one built from the template that the key names in the current
 * language.
 */
#include "framework/localisation/LanguagePrefab.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/localisation/LanguageManager.h"

namespace twinpath {

void LanguagePrefab::Bind(Fields& fields) {
  LanguageBase::Bind(fields);
  fields.Optional("targetTransform", targetTransform);
}

void LanguagePrefab::OnSet() {
  const Template* prefab = LanguageManager::Instance().GetPrefab(key);
  // Leaving before `Destroy` keeps the old child when there is no template.
  if (!prefab) return;
  if (targetTransform) targetTransform->Destroy();
  targetTransform = prefab->Instantiate(GetNode());
}

}  // namespace twinpath
