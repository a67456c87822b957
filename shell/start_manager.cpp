#include "shell/start_manager.h"

#include "framework/debug.h"
#include "net/asset_bundle_load_manager.h"
#include "platform/settings.h"
#include "shell/phone_links.h"

void StartManager::Update() {
  if (frame++ == 1) AssetBundleLoadManager::LoadSceneToTitle();
}

void StartUp::Start() {
  platform::Settings::RegisterDefault(DeveloperKeySetting, DeveloperKeyDefault);
  // The id is the player's: the log says only that it came.
  if (phone_links::StartAttribution(platform::Settings::Get(DeveloperKeySetting)))
    Debug::Log("attribution id received");
}
