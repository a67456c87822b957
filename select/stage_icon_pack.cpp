#include "select/stage_icon_pack.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "play/dog.h"
#include "select/stage_map_manager.h"

namespace {

// Gives the icon its stage and the name the map's mascot looks for.
void Number(StageIcon* icon, int stage) {
  icon->stageIndex = stage;
  icon->gameObject()->set_name(Dog::IconName(stage));
}

// One step of a lazy build, shared by the lazy pack and the creator: after
// createTime seconds, copies the layout's next icon under `parent`, numbers
// it `stageBase` + index + 1 and registers it. Returns the made icon and its
// index, or nothing this frame.
struct LazyBuild {
  float& createCount;
  float createTime;
  int& curIdx;
  bool backFlag;
};

std::pair<StageIcon*, int> LazyStep(LazyBuild b, const StageIconPack& layout,
                                    engine::Transform& parent, StageMapManager* map,
                                    StageIconManager* registry, int stageBase) {
  const int count = int(layout.stageIconList.size());
  if (b.curIdx >= count) return {nullptr, -1};
  b.createCount += engine::Time::deltaTime;
  if (b.createCount < b.createTime) return {nullptr, -1};
  b.createCount = 0;
  const int index = b.backFlag ? count - 1 - b.curIdx : b.curIdx;
  ++b.curIdx;
  const StageIcon* src = layout.stageIconList[size_t(index)].get();
  if (!src) return {nullptr, -1};
  StageIcon* icon = engine::Instantiate(src, &parent);
  if (!icon) return {nullptr, -1};
  Number(icon, index + stageBase + 1);
  icon->imageIndex = layout.imageNo;
  StageIconPack::Attach(icon, map);
  icon->transform().set_localScale(src->transform().localScale());
  icon->transform().set_localPosition(src->transform().localPosition());
  icon->Init();
  if (registry && int(registry->stageIconList.size()) >= icon->stageIndex)
    registry->stageIconList[size_t(icon->stageIndex - 1)] = icon;
  return {icon, index};
}

}  // namespace

void StageIconPack::Attach(StageIcon* icon, StageMapManager* map) {
  icon->stageSelectManager = StageMapManager::stageSelectManager();
  icon->stageMapManager = map;
  if (auto* drag = icon->GetComponent<engine::ui::DragCamera>()) {
    icon->dragCamera = drag;
    if (map) drag->draggableCamera = map->draggableCamera;
  }
}

void StageIconPack::Init() {
  StageMapManager* map = stageMapManager.get();
  StageIconManager* layer = map ? map->stageIconManager.get() : nullptr;
  for (size_t i = 0; i < stageIconList.size(); ++i) {
    StageIcon* icon = stageIconList[i].get();
    if (!icon) continue;
    Number(icon, startStageNo + int(i) + 1);
    icon->imageIndex = imageNo;
    Attach(icon, map);
    // A map without page slots keeps every icon on its icon layer.
    if (map && map->stageIconParentList.empty() && layer)
      icon->transform().SetParent(&layer->transform(), true);
    icon->Init();
    if (!layer) continue;
    auto& list = layer->stageIconList;
    if (int(i) + startStageNo < int(list.size()))
      list[size_t((icon->stageIndex - 1) % kLoopStages)] = icon;
    else
      list.push_back(icon);
  }
}

void StageIconPack::SetStageIndex(int loop) {
  // The loop is kept also while the list is empty: it is what starts a
  // lazy pack, whose list fills only once it builds.
  loopNum = loop;
  if (stageIconList.empty()) return;
  for (size_t i = 0; i < stageIconList.size(); ++i) {
    StageIcon* icon = stageIconList[i].get();
    if (!icon) continue;
    Number(icon, loopNum * kLoopStages + int(i) + startStageNo + 1);
    icon->Init();
  }
}

void StageIconPack::Update() {
  if (!stageIconPack || !stageMapManager || loopNum < 0) return;
  const StageIconPack& layout = *stageIconPack;
  startStageNo = layout.startStageNo;
  if (curIdx >= int(layout.stageIconList.size())) return;
  if (stageIconList.empty()) stageIconList.resize(kPageStages);
  auto [icon, index] =
      LazyStep({createCount, createTime, curIdx, backFlag}, layout, transform(),
               stageMapManager.get(), stageIconManager.get(), startStageNo + loopNum * kLoopStages);
  if (icon && size_t(index) < stageIconList.size()) stageIconList[size_t(index)] = icon;
}

void StageIconPack::OnCloned(const engine::CloneMap& map) {
  for (auto& icon : stageIconList) icon = map.Map(icon);
}

void StageIconCreater::Update() {
  if (!stageIconPack) return;
  LazyStep({createCount, createTime, curIdx, backFlag}, *stageIconPack, transform(),
           stageMapManager.get(), stageIconManager.get(), stageIconPack->startStageNo);
}
