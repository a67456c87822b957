// The entries of a bundle, past the archive: a picture, its atlas listing,
// a second picture and two sounds. The input holds them in that order,
// separated by the line "--8<--".

#include "fuzz/fuzz_support.h"
#include "net/asset_bundle_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"sheet.png", "sheet.atlas", "icon.png", "se.ogg", "se2.wav"};
  static const std::string kCut = "\n--8<--\n";
  fuzz::Start();
  const std::string input = fuzz::Text(data, size);
  std::map<std::string, std::string> entries;
  size_t start = 0;
  for (const char* name : kNames) {
    const size_t cut = input.find(kCut, start);
    entries[name] = input.substr(start, cut == std::string::npos ? cut : cut - start);
    if (cut == std::string::npos) break;
    start = cut + kCut.size();
  }
  auto bundle = net::Bundle::FromEntries("fuzz", std::move(entries));
  if (!bundle) return 0;  // past the picture budget
  for (const std::string& name : bundle->GetAllAssetNames()) {
    if (auto sprite = bundle->LoadSprite(name)) {
      (void)sprite->Sample(0.5f, 0.5f);
      (void)sprite->localBounds();
    }
    (void)bundle->LoadClip(name);
  }
  engine::Engine::Reset();
  return 0;
}
