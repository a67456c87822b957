/*
 * Reads the Android API level over the Java bridge on first need and keeps it until the engine
 * resets.
 */
#include "framework/android_api_level.h"

#include "engine/core/engine.h"
#include "framework/debug.h"
#include "platform/java_bridge.h"

// Until a level has been read, 999 makes IsOlder answer false, so an unknown platform counts as a
// new one.
int AndroidApiLevel::androidVersion = 999;
bool AndroidApiLevel::isInitialized = false;

namespace {
// Initialising this constant registers the reset, which restores both defaults so that the level
// is read afresh.
const bool registered = [] {
  engine::Engine::OnReset([] {
    AndroidApiLevel::androidVersion = 999;
    AndroidApiLevel::isInitialized = false;
  });
  return true;
}();
}  // namespace

void AndroidApiLevel::Initialize() {
  // Only a successful read sets the flag; after a failure each later call tries, and logs, again.
  if (isInitialized) return;
  auto version = platform::java::JavaClass::Bind("android.os.Build$VERSION");
  if (!version) {
    Debug::LogError("NoClassDefFoundError: android.os.Build$VERSION");
    return;
  }
  platform::java::CallResult sdk = version->GetStaticInt("SDK_INT");
  if (!sdk) {
    Debug::LogError(sdk.error);
    return;
  }
  androidVersion = sdk.value.AsInt();
  isInitialized = true;
}

bool AndroidApiLevel::IsOlder() {
  Initialize();
  // A level of 25 gives true, 26 gives false.
  return androidVersion < 26;
}
