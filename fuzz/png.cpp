// A picture's bytes as a bundle or an asset hands them over.

#include "engine/render/image.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  if (auto image = engine::DecodePng(fuzz::Text(data, size)))
    (void)image->at(image->width() - 1, image->height() - 1);
  return 0;
}
