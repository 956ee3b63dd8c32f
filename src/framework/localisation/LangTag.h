#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Keeps its node's text or picture in the language of `Lang`.
class LangTag : public Component {
 public:
  enum class TagType { Text, Image, RawImage };

  void Init();
  void Bind(Fields& fields) override;

  /// The row that a text shows.
  int id = 0;
  TagType tp = TagType::Text;

 protected:
  void OnCreate() override;
};

}  // namespace twinpath
