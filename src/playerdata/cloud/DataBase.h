#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace twinpath {

/// A number and a text that a layout can attach to a node.
class DataBase : public Component {
 public:
  int nParam = 0;
  std::string sParam;

  void Bind(Fields& fields) override {
    fields.Optional("nParam", nParam);
    fields.Optional("sParam", sParam);
  }
};

}  // namespace twinpath
