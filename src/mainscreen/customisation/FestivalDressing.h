#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "mainscreen/customisation/FestivalMgr.h"

/// Components that dress a screen for the festival in effect. Each lists in `intos` at most one entry for a
/// festival, and does nothing when it has none for today's.
namespace twinpath::Festival {

/// Moves its node.
class FestivalPos : public Component {
 public:
  struct PosInfo {
    FestivalType type = FestivalType::None;
    /// An anchored position.
    Vec2 pos{};

    void Bind(Fields& fields);
  };

  void Bind(Fields& fields) override { fields.Required("intos", intos); }

 protected:
  void OnCreate() override;

 private:
  std::vector<PosInfo> intos;
};

/// Adds a decoration to its node, in place of the everyday one if there is any.
class FestivalPrefab : public Component {
 public:
  struct PrefabInfo {
    FestivalType type = FestivalType::None;
    /// A template in the festival's folder.
    std::string name;

    void Bind(Fields& fields);
  };

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Node> target;
  std::vector<PrefabInfo> intos;
};

/// Carries a picture's settings for each festival, without applying them.
class FestivalImage : public Component {
 public:
  struct ImageInfo {
    FestivalType type = FestivalType::None;
    std::string name;
    Vec2 pos{};
    float scaleValue = 0;
    bool isHide = false;
    bool isSetNativeSize = true;

    void Bind(Fields& fields);
  };

  void Bind(Fields& fields) override { fields.Required("intos", intos); }

  std::vector<ImageInfo> intos;
};

}  // namespace twinpath::Festival
