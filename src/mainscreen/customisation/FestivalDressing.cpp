/*
 * Applies the festival of the day to a node once, in OnCreate. The position and decoration
 * components look up their entry by the first festival that FestivalMgr reports, and leave the
 * node as it is when there is none.
 */
#include "mainscreen/customisation/FestivalDressing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "framework/loading/LoadMgr.h"
#include "framework/logging/MDebug.h"

namespace twinpath::Festival {
namespace {

// The festival list ends with None, so front() exists on every day. On an ordinary day the search
// is for None, and an entry of that type would be applied.
template <class Info>
const Info* TodaysEntry(const std::vector<Info>& entries) {
  const auto entry = std::ranges::find(entries, FestivalMgr::Instance().GetFestival().front(), &Info::type);
  return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

void FestivalPos::PosInfo::Bind(Fields& fields) {
  fields.Required("type", type);
  fields.Required("pos", pos);
}

void FestivalPos::OnCreate() {
  if (const PosInfo* info = TodaysEntry(intos)) GetNode().SetAnchoredPosition(info->pos);
}

void FestivalPrefab::PrefabInfo::Bind(Fields& fields) {
  fields.Required("type", type);
  fields.Required("name", name);
}

void FestivalPrefab::Bind(Fields& fields) {
  fields.Optional("target", target);
  fields.Required("intos", intos);
}

void FestivalPrefab::OnCreate() {
  const PrefabInfo* info = TodaysEntry(intos);
  if (!info) return;
  const std::string_view festival = NameOf(info->type);
  // The enum name is the folder: a Christmas entry named "Tree" loads
  // "UI/Festival/Christmas/Tree".
  Node* decoration = LoadMgr::LoadRes(fmt::format("UI/Festival/{}/{}", festival, info->name), GetNode());
  if (!decoration)
    return MDebug::LogError(fmt::format("没有找到节日 {} 对应的 {} 预制体", festival, info->name));
  // The everyday decoration goes only after the new one has loaded, so a failed load leaves it in
  // place.
  if (target) {
    target->SetActive(false);
    target->Destroy();
  }
  target = decoration;
}

void FestivalImage::ImageInfo::Bind(Fields& fields) {
  // Only the type must be given; the other settings keep their defaults.
  fields.Required("type", type);
  fields.Optional("name", name);
  fields.Optional("pos", pos);
  fields.Optional("scaleValue", scaleValue);
  fields.Optional("isHide", isHide);
  fields.Optional("isSetNativeSize", isSetNativeSize);
}

}  // namespace twinpath::Festival
