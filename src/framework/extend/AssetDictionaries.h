#pragma once

#include <functional>
#include <map>
#include <string>

namespace twinpath {

class Sprite;

// Keyed assets for components to hold; a layout fills those with text keys. A text is held by its resource
// path.
using SSpriteAssetDictionary = std::map<std::string, const Sprite*, std::less<>>;
using STextAssetDictionary = std::map<std::string, std::string, std::less<>>;
using ITextAssetDictionary = std::map<int, std::string>;

}  // namespace twinpath
