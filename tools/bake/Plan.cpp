/*
 * Gathers jobs under their output paths, refusing a path that is already taken, and hashes the
 * ingredients of an output.
 */
#include "bake/Plan.h"

#include "bake/BakeError.h"

namespace twinpath::bake {

Fingerprint FingerprintOf(std::initializer_list<std::string_view> ingredients) {
  // Raise this when the tool makes something else of the same sources, so that all is baked again.
  constexpr Fingerprint kRecipeVersion = 1;
  constexpr Fingerprint kMixingPrime = 0x100000001b3;
  Fingerprint result = kRecipeVersion;
  for (std::string_view ingredient : ingredients) {
    // The product is taken before the xor, so the order of ingredients counts: {a, b} and {b, a}
    // hash differently.
    result = result * kMixingPrime ^ std::hash<std::string_view>()(ingredient);
  }
  return result;
}

void Plan::Add(const std::string& output, Job job) {
  if (const auto other = jobs_.find(output); other != jobs_.end()) {
    throw BakeError(job.source, output + " is already made from " + other->second.source.string());
  }
  jobs_.emplace(output, std::move(job));
}

void Plan::AddFile(const std::string& output, const fs::path& source, std::string content) {
  // Hashed first, because the lambda below moves `content` away.
  const Fingerprint fingerprint = FingerprintOf({content});
  Add(output, {source, fingerprint,
               [content = std::move(content)](const fs::path& file) { WriteFile(file, content); }});
}

}  // namespace twinpath::bake
