/*
 * Loads a fixed list of fonts at construction and hands them out by position.
 */
#include "framework/localisation/FontManager.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "framework/loading/LoadMgr.h"

namespace twinpath {
namespace {

// The position here is the index that `GetFont` takes, so reordering the names changes what table
// entries refer to.
constexpr std::string_view kFontNames[] = {"PuHuiTi-Bold-new"};

}  // namespace

FontManager::FontManager() {
  for (std::string_view name : kFontNames)
    fonts.push_back(LoadMgr::Load<Font>(fmt::format("Fonts/{}", name)));
}

const Font* FontManager::GetFont(int index) const {
  if (index >= 0 && index < std::ssize(fonts)) return fonts[index];
  Log::Error(fmt::format("没有找到下标为{0}的字体！", index));
  return nullptr;
}

}  // namespace twinpath
