/*
 * Turns the picture list into packed atlases and keeps the output folder in step with it. For an
 * atlas, the raster files are read and hashed first; the hash and padding form the listing's first
 * line, and a match with the listing on disk skips decoding and packing. Otherwise the rasters are
 * decoded, packed and written, with the listing last. OutputFiles and RemoveStale work from file
 * names alone, so a caller can compare the last run's names with this one's.
 */
#include "tools/art_build.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/asset_name.h"
#include "engine/render/image.h"
#include "tools/atlas_pack.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives nullopt, while an empty file gives an empty string, so
// callers can tell the two apart.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes to a ".part" file beside the target and renames it over, so a failed write leaves the old
// file in place. A folder that cannot be made shows up as a failed open.
bool WriteReplacing(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!(out << bytes)) return false;
  }
  // The stream's scope has ended, so the bytes are flushed and the file closed before it takes the
  // final name.
  fs::rename(temp, path, ec);
  return !ec;
}

// FNV-1a over the sprite names and their raster bytes.
struct Stamp {
  uint64_t h = 1469598103934665603ull;
  void Add(const std::string& bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    // Without a mark between parts, "ab" then "c" would hash the same as "a" then "bc".
    h = (h ^ 0xFF) * 1099511628211ull;  // ends each part
  }
  // The padding is in the line as well as the hash, so a new padding repacks atlases whose rasters
  // did not change.
  std::string Line(int padding) const {
    char text[64];
    std::snprintf(text, sizeof text, "# sources %016llx padding %d", (unsigned long long)h,
                  padding);
    return text;
  }
};

}  // namespace

ArtList ReadArtList(const std::string& text) {
  ArtList list;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string kind, a, b;
    in >> kind >> a;
    // Names end at white space, so a sprite name is a single word; an atlas line without one is
    // skipped and makes no empty atlas.
    if (kind == "atlas" && (in >> b))
      list.atlases[a].push_back(b);
    else if (kind == "picture" && !a.empty())
      list.pictures.push_back(a);
  }
  return list;
}

std::vector<std::string> OutputFiles(const ArtList& list) {
  std::vector<std::string> files;
  for (const std::string& picture : list.pictures) {
    files.push_back(picture);
    files.push_back(engine::TwinAssetName(picture));
  }
  for (const auto& [atlas, names] : list.atlases)
    for (const char* suffix : {".png", "@2x.png", ".atlas"}) files.push_back(atlas + suffix);
  return files;
}

std::vector<std::string> RemoveStale(const std::vector<std::string>& before,
                                     const std::vector<std::string>& now, const std::string& out) {
  const std::set<std::string> kept(now.begin(), now.end());
  std::vector<std::string> removed;
  for (const std::string& file : before) {
    std::error_code ec;
    // fs::remove is false for a file that was not there and on an error, so the returned names are
    // those really deleted.
    if (!kept.count(file) && fs::remove(fs::path(out) / file, ec)) removed.push_back(file);
  }
  return removed;
}

BuildOutcome BuildAtlases(const ArtList& list, const std::string& rasters, const std::string& out,
                          int padding) {
  BuildOutcome outcome;
  for (const auto& [atlas, names] : list.atlases) {
    const fs::path dir = fs::path(rasters) / atlas;
    Stamp stamp;
    std::vector<std::pair<std::string, std::string>> bytes;  // 1× and 2× files
    for (const std::string& name : names) {
      auto one = ReadFile(dir / (name + ".png"));
      auto two = ReadFile(dir / (name + "@2x.png"));
      // Both sizes are required here, although Pack itself could draw a missing 2× picture from
      // the 1× one.
      if (!one || !two) {
        outcome.error = "atlas " + atlas + ": no raster for \"" + name + "\"";
        return outcome;
      }
      stamp.Add(name);
      stamp.Add(*one);
      stamp.Add(*two);
      bytes.emplace_back(std::move(*one), std::move(*two));
    }
    const fs::path base = fs::path(out) / atlas;
    fs::path listingPath = base, onePath = base, twoPath = base;
    listingPath += ".atlas";
    onePath += ".png";
    twoPath += "@2x.png";
    const std::string header = stamp.Line(padding);
    // The newline ends the match, so "padding 2" does not pass for "padding 20". Both pictures
    // must also exist: deleting one makes the atlas again even when the rasters are the same.
    if (auto listing = ReadFile(listingPath); listing && listing->starts_with(header + "\n") &&
                                              fs::exists(onePath) && fs::exists(twoPath))
      continue;
    std::vector<SpriteRaster> sprites;
    // Decoding waits until the stamp has failed to match, so an unchanged atlas costs only reading
    // and hashing. bytes runs parallel to names.
    for (size_t i = 0; i < names.size(); ++i) {
      auto one = engine::DecodePng(bytes[i].first);
      auto two = engine::DecodePng(bytes[i].second);
      if (!one || !two) {
        outcome.error = "atlas " + atlas + ": \"" + names[i] + "\" is not a readable PNG";
        return outcome;
      }
      sprites.push_back({names[i], std::move(*one), std::move(*two)});
    }
    PackOutcome packed = Pack(std::move(sprites), padding);
    if (!packed.packed) {
      outcome.error = "atlas " + atlas + ": " + packed.error;
      return outcome;
    }
    auto onePng = engine::EncodePng(packed.packed->one);
    auto twoPng = engine::EncodePng(packed.packed->two);
    // The listing goes last: its header claims the pictures beside it.
    if (!onePng || !twoPng || !WriteReplacing(onePath, *onePng) ||
        !WriteReplacing(twoPath, *twoPng) ||
        !WriteReplacing(listingPath, header + "\n" + packed.packed->Listing())) {
      outcome.error = "atlas " + atlas + ": cannot write " + base.string();
      return outcome;
    }
    // Atlases finished before a later one fails stay written and stay in this list.
    outcome.redone.push_back(atlas);
  }
  return outcome;
}

}  // namespace art
