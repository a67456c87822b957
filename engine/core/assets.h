#pragma once
// Content shipped with the game lives under one assets directory:
// $PELORIN_ASSETS when set, else the source tree's assets/ folder.

#include <optional>
#include <string>

namespace engine {

std::string AssetsDir();
// A path relative to the assets directory ("stages/StageDataExtra.txt").
std::string AssetPath(const std::string& relative);
// The whole file as bytes; nothing when it is missing or unreadable.
std::optional<std::string> ReadAssetText(const std::string& relative);

}  // namespace engine
