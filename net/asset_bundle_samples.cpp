/*
 * Shows bundle loading on screen, once through a request given straight to the loader manager and
 * otherwise through a batch. Each sample's Start begins the load, and the callbacks write their
 * counts to the labels through Text. The image samples also pass sprites to MakeIcon: the direct
 * one takes every sprite of the bundle, the batch one only the assets handed to OnLoadAsset.
 */
#include "net/asset_bundle_samples.h"

#include <type_traits>

#include "net/asset_bundle_controller.h"
#include "net/form_value.h"

namespace QV::AssetBundle {

namespace {

template <class V>
void Line(const engine::Ref<engine::TextRenderer>& label, const char* head,
          const std::optional<V>& value) {
  // An absent value leaves the label's old text in place, while 0 is a value and is written.
  if (!label || !value) return;
  // Floats go through NumberText, which writes 1.0 as "1"; std::to_string would give "1.000000".
  if constexpr (std::is_floating_point_v<V>)
    label->text = head + net::NumberText(*value);
  else
    label->text = head + std::to_string(*value);
}

// The batch samples pass a null listener because AssetBundleManager adds itself to each request it
// keeps.
std::shared_ptr<AssetBundleLoadParameter> TestRequest(IAssetBundleLoadEvent* listener,
                                                      const std::string& bundle,
                                                      std::vector<std::string> names) {
  return std::make_shared<AssetBundleLoadParameter>(listener, TestServerFolder() + bundle, 1,
                                                    std::move(names));
}

}  // namespace

std::vector<std::string> SampleImageNames() {
  return {"Wall",        "hamster_3_16", "hamster_5_23", "hamster_1_7",
          "hamster_1_8", "Monster1",     "Monster2",     "Monster3"};
}

void SampleTexts::Text(std::optional<int> success, std::optional<int> failure,
                       std::optional<int> current, std::optional<int> all,
                       std::optional<float> progress, std::optional<float> time) {
  Line(_success, "Success : ", success);
  Line(_failure, "Failure : ", failure);
  Line(_current, "Current : ", current);
  Line(_all, "All : ", all);
  Line(_progress, "Progress : ", progress);
  Line(_time, "Time : ", time);
}

void MakeIcon(const engine::Ref<engine::SpriteRenderer>& icon,
              const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite || !icon) return;
  // The copy goes under the template's parent, so the icons end up as siblings of the template.
  engine::GameObject* copy = engine::Instantiate(icon->gameObject(), icon->transform().parent());
  if (!copy) return;
  // The template may be inactive, so the copy is switched on whatever state it came with.
  copy->SetActive(true);
  if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
  copy->set_name(sprite->name);
}

void AssetBundleSample::Start() {
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(
      {TestRequest(this, "image1", _fileName)});
}

void AssetBundleSample::OnLoading(AssetBundleLoader* loader, float, float, float time) {
  // There is no batch to count for this sample, so the figures are fixed: nothing answered yet,
  // working on bundle 1 of 1.
  Text(0, 0, 1, 1, loader ? loader->Progress() : 0, time);
}

void AssetBundleSample::OnSuccess(AssetBundleLoader* loader) {
  // No time arrives with this callback; nullopt keeps the last one OnLoading wrote.
  Text(1, 0, 1, 1, 1.0f, std::nullopt);
  if (!loader || !loader->AssetBundle) return;
  for (const auto& sprite : loader->AssetBundle->LoadAllSprites()) MakeIcon(_icon, sprite);
}

void SampleBatchListener::OnLoadProgress(int32_t s, int32_t f, int32_t c, int32_t a, float p,
                                         float t) {
  Text(s, f, c, a, p, t);
}
void SampleBatchListener::OnLoadSuccess(AssetBundleLoader*, int32_t s, int32_t f, int32_t c,
                                        int32_t a, float p, float t) {
  Text(s, f, c, a, p, t);
}
void SampleBatchListener::OnLoadFailure(AssetBundleLoader*, int32_t s, int32_t f, int32_t c,
                                        int32_t a, float p, float t) {
  Text(s, f, c, a, p, t);
}
void SampleBatchListener::OnComplete(const std::vector<std::shared_ptr<AssetBundleLoader>>&,
                                     int32_t s, int32_t f, int32_t c, int32_t a, float p, float t) {
  Text(s, f, c, a, p, t);
}

void AssetBundleManagerSample::Start() {
  _assetBundleManager = std::make_unique<AssetBundleManager>(
      this, ParameterList{TestRequest(nullptr, "image1", _fileName)});
  // Passing true makes the batch hand out assets after a success, which is what brings OnLoadAsset
  // into play.
  _assetBundleManager->Start(true);
}

void AssetBundleManagerSample::OnLoadAsset(AssetLoader& asset) {
  // An empty result needs no check here, as MakeIcon ignores it.
  MakeIcon(_icon, asset.LoadAsset<engine::Sprite>());
}

void AssetBundleAudioSampleBase::Start() {
  // The virtual call lets a subclass choose the requests while this base runs the batch.
  _assetBundleManager = std::make_unique<AssetBundleManager>(this, GetAssetBundleLoadParameter());
  _assetBundleManager->Start(true);
}

ParameterList AssetBundleAudioSample::GetAssetBundleLoadParameter() {
  return {TestRequest(nullptr, "sound", {})};
}

}  // namespace QV::AssetBundle
