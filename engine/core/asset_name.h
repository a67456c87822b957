#pragma once
// Names of assets loaded by name ("Sprite/Help/help01") may come from data
// the game receives; they must stay inside the assets directory.

#include <string>
#include <string_view>

namespace engine {

// False for an empty name, an absolute path, or one with a ".." part.
bool IsSafeAssetName(std::string_view name);

// The name of a picture's double-size twin: "@2x" before the suffix of the
// last part ("a/b.bytes" -> "a/b@2x.bytes"), or after a name without one
// ("a.b/c" -> "a.b/c@2x").
std::string TwinAssetName(std::string_view name);

}  // namespace engine
