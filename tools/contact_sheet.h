#pragma once
// One picture of every picture the build made, each with its name beneath,
// so the whole art can be looked over at once.
//
//   std::vector<art::SheetEntry> all = ...;
//   engine::WritePng(art::ContactSheet(all), "build/art/contact_sheet.png");

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace art {

struct SheetEntry {
  std::string group;  // the atlas or picture folder, shown once above its pictures
  std::string name;
  engine::Image picture;  // 1×
};

// Entries in the order given, in rows under a heading per group; each
// picture is shrunk to fit its cell (never enlarged) over a checked ground
// that shows transparent parts. Names are drawn with the default font
// (left out when there is none).
engine::Image ContactSheet(const std::vector<SheetEntry>& entries);

}  // namespace art
