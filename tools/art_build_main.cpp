// The build's picture step: packs the atlases whose rasters changed and
// writes the contact sheet.
//   art_build <list> <rasters dir> <assets out dir> <contact sheet.png> <stamp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/image.h"
#include "tools/art_build.h"
#include "tools/contact_sheet.h"

namespace {

// Goes into each listing's header, so changing it repacks every atlas on the next run.
constexpr int kPadding = 2;

// "Sprite/Help/a.png" gives "Sprite/Help", which takes the place of an atlas name in the contact
// sheet's entries; a name without a slash gives an empty string.
std::string Folder(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

// "Sprite/Help/a.png" gives "a"; an ending other than ".png" is kept.
std::string Stem(const std::string& name) {
  const size_t slash = name.rfind('/');
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  return base.ends_with(".png") ? base.substr(0, base.size() - 4) : base;
}

}  // namespace

// Exits with 2 for a wrong argument count and 1 for a failed step. Atlases are built before stale
// files are removed, so a failed build removes nothing.
int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: art_build <list> <rasters> <out> <contact_sheet.png> <stamp>\n");
    return 2;
  }
  const std::string rasters = argv[2], out = argv[3];
  std::ifstream in(argv[1]);
  std::ostringstream text;
  text << in.rdbuf();
  // A list that could not be opened leaves its stream failed. An empty one passes, and then
  // everything the last run recorded counts as stale.
  if (!in) {
    std::fprintf(stderr, "art_build: cannot read %s\n", argv[1]);
    return 1;
  }
  const art::ArtList list = art::ReadArtList(text.str());
  const art::BuildOutcome built = art::BuildAtlases(list, rasters, out, kPadding);
  if (!built.error.empty()) {
    std::fprintf(stderr, "art_build: %s\n", built.error.c_str());
    return 1;
  }
  for (const std::string& atlas : built.redone) std::printf("packed atlas %s\n", atlas.c_str());

  // What the last run made and this list no longer does goes, as its source went.
  const std::string made = std::string(argv[5]) + ".files";
  // On a first run there is no record to open, so this stays empty and nothing is removed.
  std::vector<std::string> before;
  {
    std::ifstream last(made);
    for (std::string line; std::getline(last, line);)
      if (!line.empty()) before.push_back(line);
  }
  const std::vector<std::string> now = art::OutputFiles(list);
  for (const std::string& file : art::RemoveStale(before, now, out))
    std::printf("removed %s\n", file.c_str());
  {
    // Replaced only after the removal has used the old record; it lists what the next run may
    // delete.
    std::ofstream record(made, std::ios::trunc);
    for (const std::string& file : now) record << file << "\n";
  }

  // A picture that cannot be loaded goes in as an empty image, so it does not stop the sheet.
  std::vector<art::SheetEntry> entries;
  for (const auto& [atlas, names] : list.atlases)
    for (const std::string& name : names)
      entries.push_back(
          {atlas, name,
           engine::LoadPng(rasters + "/" + atlas + "/" + name + ".png").value_or(engine::Image())});
  for (const std::string& picture : list.pictures)
    entries.push_back({Folder(picture), Stem(picture),
                       engine::LoadPng(out + "/" + picture).value_or(engine::Image())});
  if (!engine::WritePng(art::ContactSheet(entries), argv[4])) {
    std::fprintf(stderr, "art_build: cannot write %s\n", argv[4]);
    return 1;
  }
  // Written last, so a run that failed earlier leaves the stamp file as it was.
  std::ofstream(argv[5]) << list.atlases.size() << " atlases, " << list.pictures.size()
                         << " pictures\n";
  return 0;
}
