#pragma once
// Names of assets loaded by name ("Sprite/Help/help01") may come from data
// the game receives; they must stay inside the assets directory.

#include <string_view>

namespace engine {

// False for an empty name, an absolute path, or one with a ".." part.
bool IsSafeAssetName(std::string_view name);

}  // namespace engine
