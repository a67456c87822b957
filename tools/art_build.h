#pragma once
// The build's picture step after rasterizing: packs each atlas whose
// rasters changed and writes the contact sheet. The list of pictures comes
// from the configure step, one a line:
//   atlas <atlas name> <sprite name>    rasters at <rasters>/<atlas>/<sprite>.png and @2x.png
//   picture <file name>                 already written at <out>/<file name>
//
//   art::ArtList list = art::ReadArtList(text);
//   auto redone = art::BuildAtlases(list, "build/art/raster", "build/assets", 2);

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace art {

struct ArtList {
  std::map<std::string, std::vector<std::string>> atlases;  // atlas -> sprite names
  std::vector<std::string> pictures;                        // file names under the output
};

// Lines that are neither form are skipped.
ArtList ReadArtList(const std::string& text);

struct BuildOutcome {
  std::vector<std::string> redone;  // atlases packed afresh, in name order
  std::string error;                // empty on success
};

// Packs into <out>/<atlas>.png, <atlas>@2x.png and <atlas>.atlas every atlas
// whose rasters differ from those its listing was made from (the listing's
// first line records them); the others are left as they are. Stops at the
// first atlas that cannot be read or packed, naming it.
BuildOutcome BuildAtlases(const ArtList& list, const std::string& rasters, const std::string& out,
                          int padding);

// The files under the output the list makes: each picture and its 2× twin,
// each atlas's two pictures and listing.
std::vector<std::string> OutputFiles(const ArtList& list);

// Removes from `out` the files `before` names that `now` no longer does, so
// a deleted source leaves no picture behind; returns those removed.
std::vector<std::string> RemoveStale(const std::vector<std::string>& before,
                                     const std::vector<std::string>& now, const std::string& out);

}  // namespace art
