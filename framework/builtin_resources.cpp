#include "framework/builtin_resources.h"

#include <algorithm>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "framework/reset_static.h"
#include "framework/text_asset.h"
#include "framework/texture2d.h"

namespace {

struct Templates {
  std::map<std::string, std::function<void(engine::GameObject&)>> builders;
};
Templates& TemplateTable() {
  static Templates t;
  return t;
}

struct LoadedState {
  std::vector<std::unique_ptr<engine::Object>> assets;  // plain assets, owned here
  std::vector<engine::Ref<engine::GameObject>> templates;
  engine::Ref<engine::GameObject> holder;  // inactive parent of the templates
  int loads = 0;
};
LoadedState& State() {
  return ResetStatic<LoadedState>();
}

const char* const kTextExtensions[] = {".txt", ".bytes", ".csv", ".json", ".xml", ".sql", ".html"};

std::unique_ptr<engine::Object> LoadTextAsset(const std::string& path) {
  for (const char* ext : kTextExtensions) {
    if (auto text = engine::ReadAssetText(path + ext)) {
      size_t slash = path.rfind('/');
      std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
      return std::make_unique<TextAsset>(name, std::move(*text));
    }
  }
  return nullptr;
}

std::vector<BuiltinResources::Loader>& Loaders() {
  static TextAsset textSample;
  static SpriteResource spriteSample;
  static Texture2D textureSample(1, 1, TextureFormat::RGBA32, false);
  static std::vector<BuiltinResources::Loader> loaders{
      {"text", &textSample, LoadTextAsset},
      {"sprites", &spriteSample, LoadSpriteResource},
      {"textures", &textureSample, LoadTextureResource}};
  return loaders;
}

engine::GameObject* MakeTemplate(const std::string& path) {
  auto it = TemplateTable().builders.find(path);
  if (it == TemplateTable().builders.end()) return nullptr;
  LoadedState& s = State();
  if (!s.holder) {
    s.holder = engine::GameObject::Create("Resources");
    s.holder->SetActive(false);
    engine::DontDestroyOnLoad(s.holder.get());
  }
  size_t slash = path.rfind('/');
  auto* root = engine::GameObject::Create(
      slash == std::string::npos ? path : path.substr(slash + 1), &s.holder->transform());
  it->second(*root);
  s.templates.push_back(root);
  return root;
}

}  // namespace

engine::Object* BuiltinResources::Load(const std::string& path, ResourceType type) {
  LoadedState& s = State();
  ++s.loads;
  static const engine::GameObject templateSample("sample");
  if (type.Accepts(&templateSample))
    if (engine::GameObject* t = MakeTemplate(path)) return t;
  for (const Loader& l : Loaders()) {
    if (!type.Accepts(l.sample)) continue;
    std::unique_ptr<engine::Object> made = l.load(path);
    if (!made || !type.Accepts(made.get())) continue;
    s.assets.push_back(std::move(made));
    return s.assets.back().get();
  }
  return nullptr;
}

void BuiltinResources::AddLoader(Loader loader) {
  auto& ls = Loaders();
  auto it =
      std::find_if(ls.begin(), ls.end(), [&](const Loader& l) { return l.name == loader.name; });
  if (it != ls.end())
    *it = std::move(loader);
  else
    ls.push_back(std::move(loader));
}

void BuiltinResources::RemoveLoader(const std::string& name) {
  std::erase_if(Loaders(), [&](const Loader& l) { return l.name == name; });
}

void BuiltinResources::RegisterTemplate(const std::string& path,
                                        std::function<void(engine::GameObject&)> build) {
  TemplateTable().builders[path] = std::move(build);
}

std::vector<engine::Object*> BuiltinResources::Loaded(ResourceType type) {
  std::vector<engine::Object*> out;
  for (auto& t : State().templates)
    if (t && type.Accepts(t.get())) out.push_back(t.get());
  for (auto& a : State().assets)
    if (type.Accepts(a.get())) out.push_back(a.get());
  return out;
}

void BuiltinResources::Unload(engine::Object* asset) {
  std::erase_if(State().assets, [&](const auto& a) { return a.get() == asset; });
}

void BuiltinResources::UnloadUnused() {
  State().assets.clear();
}

int BuiltinResources::loadCount() {
  return State().loads;
}
