// A bundle archive as downloaded: opened, then every sprite and sound taken.

#include "fuzz/fuzz_support.h"
#include "net/asset_bundle_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Start();
  const std::string path = fuzz::WriteScratch("bundle.zip", fuzz::Text(data, size));
  std::string error;
  if (auto bundle = net::Bundle::Open(path, &error)) {
    (void)bundle->LoadAllSprites();
    for (const std::string& name : bundle->GetAllAssetNames()) (void)bundle->LoadClip(name);
  }
  engine::Engine::Reset();
  return 0;
}
