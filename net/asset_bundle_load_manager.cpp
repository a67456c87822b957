/*
 * Runs the waiting scene that fetches bundles before another scene opens. LoadScene stores the
 * target scene and the bundle list in shared state, then opens the waiting scene, whose component
 * reads them back in Update. Answers count down to Complete, which loads the stored scene.
 */
#include "net/asset_bundle_load_manager.h"

#include <set>

#include "engine/core/scenes.h"
#include "framework/reset_static.h"
#include "net/url.h"

namespace {

// Kept outside the component because the values are set before the waiting scene builds it.
struct LoadState {
  std::string _nextScene;
  std::vector<AssetBundleLoadManager::Param> _params;
  AssetBundleLoadManager::SceneChanger* changer = nullptr;
  std::function<std::vector<AssetBundleLoadManager::OwnedPet>()> pets;
};

LoadState& State() {
  return ResetStatic<LoadState>();
}

void LoadThroughChanger(const std::string& scene) {
  if (State().changer)
    State().changer->Load(scene);
  else
    engine::Scenes::LoadScene(scene);
}

}  // namespace

void AssetBundleLoadManager::SetSceneChanger(SceneChanger* changer) {
  State().changer = changer;
}

void AssetBundleLoadManager::SetOwnedPetsSource(std::function<std::vector<OwnedPet>()> source) {
  State().pets = std::move(source);
}

const std::string& AssetBundleLoadManager::NextScene() {
  return State()._nextScene;
}
const std::vector<AssetBundleLoadManager::Param>& AssetBundleLoadManager::Params() {
  return State()._params;
}

void AssetBundleLoadManager::LoadScene(const std::string& sceneName, std::vector<Param> params) {
  State()._nextScene = sceneName;
  State()._params = std::move(params);
  LoadThroughChanger(kSceneName);
}

void AssetBundleLoadManager::LoadSceneToTitle() {
  std::vector<Param> params;
  // Pets 1, 5 and 7 with state03 at 0, 0 and 1 give only chara_5: the first is excepted by kind,
  // the last by state. Without a source the list stays empty.
  if (State().pets)
    for (const OwnedPet& pet : State().pets())
      if (pet.item_id != 1 && pet.state03 <= 0)
        params.emplace_back("chara_" + std::to_string(pet.item_id), 2);
  LoadScene("Title", std::move(params));
}

void AssetBundleLoadManager::RegisterScene() {
  engine::Scenes::Register(kSceneName, [] {
    engine::GameObject::Create("AssetBundleLoadManager")->AddComponent<AssetBundleLoadManager>();
  });
}

void AssetBundleLoadManager::Complete() {
  // Set before the load so that a fade-in action running later leaves the loading indicator
  // hidden.
  IsComplete_ = true;
  LoadThroughChanger(State()._nextScene);
}

void AssetBundleLoadManager::CommonResult() {
  // Success and failure count alike, so a bundle that cannot be fetched does not hold up the next
  // scene.
  --count;
  if (count <= 0) Complete();
}

void AssetBundleLoadManager::Update() {
  SceneChanger* changer = State().changer;
  if (changer) changer->SetFadeAlpha(1);
  // From 3 the counter lets three updates pass, sends the requests in the fourth and stays at -1,
  // after which Update only holds the fade.
  if (_initialize < 0) return;
  if (changer) {
    // Once this scene has asked for the next one the indicator stays hidden:
    // the action may run after the next scene's fade-in hid it.
    engine::Ref<AssetBundleLoadManager> self = this;
    changer->AddFadeinFinish([self] {
      if (!self || self->IsComplete()) return;
      if (State().changer) State().changer->ShowLoading();
    });
  }
  if (_initialize == 0) {
    // One request per bundle: a name listed twice would be answered once
    // and leave the scene waiting.
    QV::AssetBundle::ParameterList requests;
    // When a name is listed with two versions, the first entry decides which is requested.
    std::set<std::string> names;
    for (const Param& p : State()._params)
      if (names.insert(p.AssetBundleName()).second)
        requests.push_back(std::make_shared<QV::AssetBundle::AssetBundleLoadParameter>(
            this, URL::AssetBundle() + p.AssetBundleName(), p.Version(),
            std::vector<std::string>{}));
    // Must be set before the requests go out, since cached bundles answer inside the call and
    // count down at once.
    count = int32_t(requests.size());
    if (count <= 0)
      Complete();
    else
      QV::AssetBundle::AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(requests);
  }
  --_initialize;
}

void AssetBundleLoadManager::LateUpdate() {
  if (State().changer) State().changer->SetFadeAlpha(1);
}
