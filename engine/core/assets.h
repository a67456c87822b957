#pragma once
// Content shipped with the game lives under two assets directories, read in
// order: the authored one ($PELORIN_ASSETS when set, else the source tree's
// assets/ folder), then the one the build writes (pictures made from
// assets/art, the master database): $PELORIN_BUILT_ASSETS when set (an
// empty value means none), else the build tree's assets/ folder.
//
//   if (auto text = engine::ReadAssetText("stages/StageDataExtra.txt")) Parse(*text);

#include <optional>
#include <string>

namespace engine {

std::string AssetsDir();
// The built assets directory; empty when there is none.
std::string BuiltAssetsDir();
// A path relative to the assets directories ("stages/StageDataExtra.txt"):
// the first directory's that holds the file, else the authored one's.
std::string AssetPath(const std::string& relative);
// The whole file as bytes; nothing when it is missing or unreadable.
std::optional<std::string> ReadAssetText(const std::string& relative);

}  // namespace engine
