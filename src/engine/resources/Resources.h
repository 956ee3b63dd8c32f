#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Template.h"

namespace twinpath {

class Font;
struct AudioClip;

/// The shipped content, by resource path: a path below the baked folder's kind, without an extension.
/// What does not exist gives nothing; what exists but is faulty throws `DataError`.
class Resources {
 public:
  explicit Resources(std::filesystem::path folder);

  std::optional<std::string> FindText(std::string_view path) const;
  const Sprite* FindSprite(std::string_view path);
  /// Every sprite below `path`; empty when there is no such atlas.
  std::vector<const Sprite*> FindAtlas(std::string_view path);
  const Font* FindFont(std::string_view path);
  const AudioClip* FindSound(std::string_view path);
  const Template* FindTemplate(std::string_view path);
  /// The paths of all templates, for tools and tests.
  std::vector<std::string> TemplatePaths() const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, Json, std::less<>> pictureIndex_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> sounds_;
  std::map<std::string, std::optional<Template>, std::less<>> templates_;
};

}  // namespace twinpath
