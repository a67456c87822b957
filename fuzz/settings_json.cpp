// The settings file of the data directory: read whole, then asked for keys
// as the game asks (text and number).

#include "fuzz/fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Start();
  fuzz::WriteScratch("settings.json", fuzz::Text(data, size));
  platform::Settings::Reload();
  for (const char* key : {"net.api_host", "net.file_host", "a", "", "crypto.key"}) {
    (void)platform::Settings::Get(key);
    (void)platform::Settings::GetInt(key, -1);
  }
  platform::Settings::Reload();
  return 0;
}
