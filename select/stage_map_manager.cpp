/*
 * Builds the scrolling stage map and keeps it in step with the camera. Start fixes the highest
 * page shown, builds icon pages, centres the camera on the current stage, starts a waiting unlock
 * motion, then places the pet and the backgrounds, and later steps read what earlier ones left.
 * Update compares the camera's page with that of the last frame and, in Normal mode, moves a
 * background and builds, hides or reuses icon packs at the edges of the view. A page splits into a
 * layout index (page % mapNum) and a loop (page / mapNum); the per-layout lists share that index.
 */
#include "select/stage_map_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/analytics_manager.h"
#include "framework/resources.h"
#include "select/stage_icon.h"
#include "select/stage_icon_pack.h"
#include "shell/main_manager.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

int ClearedNormal() {
  SaveData* owner = SaveData::instance();
  return owner ? int(owner->data.stageStars.size()) : 0;
}

bool IsNormal() {
  return WorldManager::worldMode == WorldManager::Mode::Normal;
}

void Place(engine::Transform& t, float y) {
  engine::Vector3 p = t.localPosition();
  t.set_localPosition({p.x, y, p.z});
}

}  // namespace

// Icon positions are in the scaled layer's units: multiplying by this scale gives map units,
// dividing goes back. Without a layer the scale is 1 and changes nothing.
float StageMapManager::LayerScaleX() const {
  return stageIconManager ? stageIconManager->transform().localScale().x : 1;
}
float StageMapManager::LayerScaleY() const {
  return stageIconManager ? stageIconManager->transform().localScale().y : 1;
}

engine::Camera* StageMapManager::PageCamera() const {
  return bgCamera.get();
}

void StageMapManager::Awake() {
  stageIconPrefabList.resize(stageIconPrefabList.size() + size_t(std::max(0, mapNum)));
  stageIconParentList.resize(stageIconParentList.size() + size_t(std::max(0, mapNum)));
}

void StageMapManager::Start() {
  const int cleared = ClearedNormal();
  const int pages = StageData::stageTotal() / NormalStageNum;
  // The limit is the page after the one with the next stage to clear: 50 cleared give 50 / 25 + 1
  // = 3. It stops at the last page, so 600 of 600 give 23.
  limitStageNo = cleared / NormalStageNum + 1;
  if (limitStageNo >= pages) limitStageNo = pages - 1;
  if (cloudSprite)
    cloudSprite->transform().set_localPosition(
        {0, limitStageNo * PageHeight + PageHeight / 2 + CloudOffsetY, 0});

  if (IsNormal())
    InitNormalIcons();
  else if (difficultIconPack)
    InitOtherIcons();
  // Needs the icons built above, as the target comes from their list. Its screen view carries
  // mapNo as the scene set it, because the world number is stored only further down.
  PlaceCamera();
  StartNextStageMotion();
  PlaceCat();
  mapNo = WorldManager::GetWorldNumber() + 1;
  InitBackgrounds();
  // Equal indexes keep the first Update from seeing a page change. The cast cuts toward zero, so a
  // camera at -300 over the ground counts as page 0.
  curBgIndex = curBgIndexOld =
      PageCamera() ? int(PageCamera()->transform().position().y / PageHeight) : 0;
}

void StageMapManager::InitNormalIcons() {
  stageIconCreatedArray.assign(size_t(std::max(0, mapNum)), false);
  if (mapNum > 0 && stageIconManager) {
    const int s = WorldManager::GetStageNumber();
    // Begins one page below the current stage's: stage 51 gives 50 / 25 - 1 = 1 and, with three
    // backgrounds, pages 1 to 3. Stages 1 to 25 begin at page 0.
    int first = s - 1 > 24 ? (s - 1) / NormalStageNum - 1 : 0;
    first = std::min(first, limitStageNo);
    for (size_t i = 0; i < stageSelectMapBgList.size(); ++i) {
      const int p = first + int(i);
      const int n = p % mapNum, loop = p / mapNum;
      if (p > limitStageNo) continue;
      // Must run before the created flag is set, since a layout marked as built is not loaded
      // again.
      StageIconPrefabLoad(n + 1);
      StageIconPack* layout = stageIconPrefabList[size_t(n)].get();
      if (!layout) continue;
      StageIconPack* pack = engine::Instantiate(layout, &stageIconManager->transform());
      pack->transform().set_localPosition({0, 0, 0});
      pack->transform().set_localScale({1, 1, 1});
      pack->stageMapManager = this;
      pack->Init();
      // StageIconPosSet finds the pack through this list, so it is stored first.
      stageIconParentList[size_t(n)] = pack;
      StageIconPosSet(n, loop);
      stageIconCreatedArray[size_t(n)] = true;
    }
  }
  ShowFingers();
}

void StageMapManager::InitOtherIcons() {
  const float s = LayerScaleX();
  int before = 0;
  for (int i = 0; i < mapNum; ++i) {
    StageIconPack* pack = engine::Instantiate(
        difficultIconPack.get(), stageIconManager ? &stageIconManager->transform() : nullptr);
    if (i == 0) {
      // The first page holds two stages fewer.
      for (int k = 0; k < 2 && !pack->stageIconList.empty(); ++k) {
        if (StageIcon* icon = pack->stageIconList.front().get())
          engine::Destroy(icon->gameObject());
        pack->stageIconList.erase(pack->stageIconList.begin());
      }
    }
    const engine::Vector3 z = pack->transform().localPosition();
    pack->transform().set_localPosition({0, i * PageHeight / s, z.z});
    pack->transform().set_localScale({1, 1, 1});
    // The number of stages on the pages below: with 21 icons in the template the pages get 0, 19
    // and 40.
    pack->startStageNo = before;
    before += int(pack->stageIconList.size());
    pack->stageMapManager = this;
    pack->Init();
  }
  difficultIconPack->gameObject()->SetActive(false);
  ShowFingers();
}

void StageMapManager::ShowFingers() {
  const int cleared = ClearedNormal();
  for (size_t i = 0; i < fingerList.size(); ++i)
    if (fingerList[i]) fingerList[i]->gameObject()->SetActive(int(i) == cleared);
}

void StageMapManager::PlaceCamera() {
  StageSelectManager* screen = stageSelectManager().get();
  if (screen) screen->targetStageIcon = nullptr;
  const int total = WorldManager::GetStageTotal();
  int s = WorldManager::GetStageNumber();
  const StageMap* kind = CurrentStageMap();
  // When all stages have stars, the stage number can stand one past the last stage; in the last
  // world it steps back to that stage.
  if (kind && kind->stageMax > 0 && total == WorldManager::GetStageStarsCount() && s > total &&
      WorldManager::GetWorldNumber() == (total - 1) / kind->stageMax)
    s -= 1;

  StageIcon* target = nullptr;
  if (stageIconManager) {
    const auto& list = stageIconManager->stageIconList;
    if (IsNormal()) {
      const int i = (s - 1) % StageIconPack::kLoopStages;
      if (i >= 0 && size_t(i) < list.size()) target = list[size_t(i)].get();
    } else {
      for (const auto& icon : list)
        if (icon && icon->stageIndex == s) {
          target = icon.get();
          break;
        }
    }
    if (!target && !list.empty()) target = list.front().get();
  }
  if (screen) screen->targetStageIcon = target;

  engine::Vector3 p = pos;
  if (target) {
    const float k = LayerScaleX();
    const engine::Vector3 t = target->transform().localPosition();
    p = {0, t.y * k, t.z * k};
  }
  float floor = 0;
  if (!IsNormal()) {
    if (s >= 20) p.y += float((s + 2) / DifficultStageNum) * PageHeight;
    p.y = std::clamp(p.y, 0.0f, std::max(0, mapNum - 1) * PageHeight);
  } else {
    floor = underSprite ? -float(underSprite->height()) : 0;
    // An icon's position holds its page within the loop, while the loop is carried by its pack and
    // has to be added. Stage 421 with 16 pages: 420 / 25 / 16 = 1, so 12800 more.
    const int loop = mapNum > 0 ? (s - 1) / NormalStageNum / mapNum : 0;
    if (loop > 0) p.y += mapNum * PageHeight * loop;
    // The camera may sink below page 0 by the ground's height and rise to the cloud: limit page 2
    // and a cloud 100 high stop it at 1600 + 100 - 30 = 1670.
    p.y = std::max(p.y, floor);
    if (cloudSprite)
      p.y = std::min(p.y, limitStageNo * PageHeight + cloudSprite->height() + CloudOffsetY);
  }
  pos = p;
  if (touchMove && touchMove->camera) {
    touchMove->camera->transform().set_localPosition(p);
    AnalyticsManager::SendScreenView("StageMap" + std::to_string(mapNo));
  }
  if (oldDraggablePanel) {
    p.x = 0;
    p.y = floor;
    oldDraggablePanel->transform().set_localPosition(p);
    oldDraggablePanel->clipOffset.y = -p.y;
    AnalyticsManager::SendScreenView("EventMap");
  }
}

StageIcon* StageMapManager::MotionIcon() const {
  const StageMap* kind = CurrentStageMap();
  if (!stageIconManager || !kind || kind->stageMax <= 0) return nullptr;
  const int i = (WorldManager::GetStageNumber() - 1) % kind->stageMax;
  const auto& list = stageIconManager->stageIconList;
  return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].get() : nullptr;
}

void StageMapManager::StartNextStageMotion() {
  if (!autoNextStageOpen()) return;
  // Cleared before the icon is looked up, so the request is used up even when there is no lock to
  // spin.
  autoNextStageOpen() = false;
  StageIcon* icon = MotionIcon();
  if (!icon || !icon->lockIcon) return;
  engine::GameObject* lock = icon->lockIcon->gameObject();
  lock->SetActive(true);
  if (icon->sprite) icon->sprite->gameObject()->SetActive(false);
  engine::tween::TweenArgs spin;
  spin.z = 720;
  spin.time = 1;
  spin.delay = 0.5f;
  spin.isLocal = true;
  // The tween finds this by name, so it must match the entry in GetMethods. The spin ends at 1.5 s
  // while the shrink runs until 2 s, so the lock is still shrinking when the picture starts to
  // grow.
  spin.onComplete = "PlayStageParticle";
  spin.onCompleteTarget = gameObject();
  engine::tween::RotateTo(lock, spin);
  engine::tween::TweenArgs shrink;
  shrink.Set({0, 0, 0});
  shrink.time = 1.5f;
  shrink.delay = 0.5f;
  engine::tween::ScaleTo(lock, shrink);
}

void StageMapManager::PlayStageParticle() {
  StageIcon* icon = MotionIcon();
  if (!icon) return;
  const engine::Vector3 p = icon->transform().localPosition();
  if (stageParticle) {
    stageParticle->transform().set_localPosition({p.x * LayerScaleX(), p.y * LayerScaleY(), -100});
    stageParticle->Play();
  }
  if (MainManager* main = MainManager::instance()) main->PlaySound(MainManager::Sound("StageOpen"));
  StageSelectManager* screen = stageSelectManager().get();
  if (screen) screen->stageIcon = icon;
  if (!icon->sprite) return;
  engine::GameObject* picture = icon->sprite->gameObject();
  picture->SetActive(true);
  // Read before the scale is set to zero, as it is the size to grow back to.
  const engine::Vector3 scale = picture->transform().localScale();
  picture->transform().set_localScale({0, 0, 0});
  engine::tween::TweenArgs grow;
  grow.Set(scale);
  grow.time = 1.5f;
  grow.easeType = engine::tween::EaseType::EaseOutBounce;
  if (screen) {
    grow.onComplete = "SetNextStageReadyWindow";
    grow.onCompleteTarget = screen->gameObject();
  }
  engine::tween::ScaleTo(picture, grow);
}

void StageMapManager::PlaceCat() {
  if (!catIcon) return;
  if (ClearedNormal() == 0) {
    catIcon->gameObject()->SetActive(false);
    return;
  }
  const float s = LayerScaleX(), sy = LayerScaleY();
  // Comes first because it settles catNo, which picks the picture whose width is read below.
  catIcon->ChangeCatCage();
  // The map draws the pet in the UI: the picture of the pet just chosen.
  catIcon->ShowUiPicture(catIcon->catNo);
  const float w = (catIcon->catSpriteUI ? float(catIcon->catSpriteUI->width()) : 0) * s;
  catScale = w;
  StageSelectManager* screen = stageSelectManager().get();
  StageIcon* target = screen ? screen->targetStageIcon.get() : nullptr;
  const engine::Vector3 at = target ? target->transform().localPosition() : engine::Vector3{};
  const float r1 = engine::Random::Range(0.0f, 1.0f), r2 = engine::Random::Range(0.0f, 1.0f);
  const float z = catIcon->transform().localPosition().z;
  // Puts the pet left of and below the target by 1.5 to 3 pet widths on each axis.
  catIcon->transform().set_localPosition(
      {at.x + 1.5f * w * r1 - 3 * w, at.y + 1.5f * w * r2 - 3 * w, z});

  const engine::ui::SpriteWidget* bg = stageSelectMapBgList.empty() || !stageSelectMapBgList[0]
                                           ? nullptr
                                           : stageSelectMapBgList[0]->sprite.get();
  const float bgW = bg ? float(bg->width()) : 0, bgH = bg ? float(bg->height()) : 0;
  // The walls follow from the whole map's height. With 16 backgrounds 800 high, scale 1 and ground
  // 300 high, top is 12400 and under is 12800 - 400 - 700 = 11700.
  const float h = bgH * float(mapNum);
  const float x = bgW * 0.5f / s;
  const float top = (h - 400) / sy;
  const float under =
      underSprite ? (h - 400 - (float(underSprite->height()) + 400)) / sy : (h - PageHeight) / sy;
  catIcon->InitWall(x, top, 0, under);
  catIcon->CheckCollisionWall();
}

// Sends the pet one width short of the point, on the side it comes from. From 0 with width 40, a
// point at 100 gives 60 and one at -100 gives -60.
void StageMapManager::MoveCatIconPoint(float posX, float posY, float posZ) {
  if (!catIcon) return;
  const float x = posX > catIcon->transform().localPosition().x ? posX - catScale : posX + catScale;
  catIcon->SetTouchVelocity(x, posY, posZ, false);
}

void StageMapManager::InitBackgrounds() {
  const StageMap* kind = CurrentStageMap();
  const std::string bgName = kind ? kind->bgName : "";
  if (IsNormal()) {
    if (mapNum <= 0) return;
    const float camY = PageCamera() ? PageCamera()->transform().position().y : 0;
    const int p0 = std::max(0, int(camY / PageHeight));
    for (size_t i = 0; i < stageSelectMapBgList.size(); ++i) {
      StageSelectMapBg* bg = stageSelectMapBgList[i].get();
      if (!bg) continue;
      const int p = p0 + int(i);
      // The picture number repeats every mapNum pages and counts from 1, while stageNo is the true
      // page: with 16 pages, page 16 shows picture 1.
      bg->bgNo = p % mapNum + 1;
      bg->stageNo = p;
      bg->bgName = bgName;
      Place(bg->transform(), p * PageHeight);
      bg->SetSprite();
    }
    return;
  }
  if (stageSelectMapBgList.empty() || !stageSelectMapBgList[0]) return;
  StageSelectMapBg* first = stageSelectMapBgList[0].get();
  const int s = WorldManager::GetStageNumber();
  for (int i = 0; i < mapNum; ++i) {
    StageSelectMapBg* bg = engine::Instantiate(first, first->transform().parent());
    bg->transform().set_localScale(first->transform().localScale());
    Place(bg->transform(), i * PageHeight);
    bg->bgNo = (s - 1) / DifficultStageNum + i + 1;
    bg->bgName = bgName;
    bg->SetSprite();
  }
}

// Copies the base pack and only hands it the layout, so that the icons arrive over later frames
// and scrolling does not wait for a whole page.
void StageMapManager::MakeLazyPack(int n, int loop, bool back) {
  if (!stageIconCreaterBase || !stageIconManager) return;
  StageIconPack* pack =
      engine::Instantiate(stageIconCreaterBase.get(), &stageIconManager->transform());
  StageIconPrefabLoad(n + 1);
  pack->stageIconPack = stageIconPrefabList[size_t(n)];
  pack->transform().set_localPosition({0, 0, 0});
  pack->transform().set_localScale({1, 1, 1});
  pack->gameObject()->SetActive(true);
  pack->stageMapManager = this;
  pack->backFlag = back;
  stageIconParentList[size_t(n)] = pack;
  StageIconPosSet(n, loop);
  stageIconCreatedArray[size_t(n)] = true;
}

void StageMapManager::Update() {
  curBgIndexOld = curBgIndex;
  curBgIndex = PageCamera() ? int(PageCamera()->transform().position().y / PageHeight) : 0;
  if (!IsNormal() || mapNum <= 0) return;
  const int k = int(stageSelectMapBgList.size());
  const int c = curBgIndex, o = curBgIndexOld, M = mapNum;
  stageIconCreatedArray.resize(size_t(M), false);
  auto built = [&](int n) -> StageIconPack* {
    return stageIconCreatedArray[size_t(n)] ? stageIconParentList[size_t(n)].get() : nullptr;
  };
  auto hide = [&](int n) {
    if (StageIconPack* p = built(n)) p->gameObject()->SetActive(false);
  };
  if (c >= 0 && c > o) {
    StageSelectMapBg* lowest = nullptr;
    for (auto& bg : stageSelectMapBgList)
      if (bg &&
          (!lowest || bg->transform().localPosition().y < lowest->transform().localPosition().y))
        lowest = bg.get();
    if (lowest) {
      // The lowest background jumps over the others: with three of them, reaching page 1 moves the
      // one of page 0 to 1 + 3 - 1 = 3.
      const int p = c + k - 1;
      lowest->stageNo = p;
      lowest->bgNo = p % M + 1;
      Place(lowest->transform(), p * PageHeight);
      lowest->SetSprite();
    }
    // Builds the two pages ahead. At page 15 of 16, j = 1 gives q = 16, so layout 0 in loop 1. A
    // page just past the limit may be built as well; StageIconPosSet keeps it hidden.
    for (int j = 1; j <= 2; ++j) {
      const int q = c % M + j, n = q % M;
      if (q - 1 <= limitStageNo && !stageIconCreatedArray[size_t(n)])
        MakeLazyPack(n, (c + j) / M, false);
    }
    hide(o % M);
    // Shows a pack hidden earlier and reuses one from the loop before: at page 14 of 16, layout 0
    // moves from page 0 to page 16.
    if (built((c + 2) % M)) StageIconPosSet((c + 2) % M, (c + 2) / M);
  } else if (c >= 0 && c < o) {
    StageSelectMapBg* highest = nullptr;
    for (auto& bg : stageSelectMapBgList)
      if (bg &&
          (!highest || bg->transform().localPosition().y > highest->transform().localPosition().y))
        highest = bg.get();
    if (highest) {
      highest->bgNo = c % M + 1;
      highest->stageNo = c;
      Place(highest->transform(), c * PageHeight);
      highest->SetSprite();
    }
    // On the way down, the page entered and the one below are built. At layout 0 the index below
    // would be -1, so it is left out.
    for (int a = 0; a >= -1; --a) {
      const int n = c % M + a, q = c + a;
      if (n >= 0 && q <= limitStageNo && !stageIconCreatedArray[size_t(n)])
        MakeLazyPack(n, q / M, true);
    }
    // Leaving page 2 downward hides page 4. The page entered was hidden on the way up, and
    // StageIconPosSet shows it again.
    hide((o + 2) % M);
    if (built(c % M)) StageIconPosSet(c % M, c / M);
  }
  for (auto& bg : stageSelectMapBgList)
    if (bg) bg->gameObject()->SetActive(bg->stageNo <= limitStageNo);
}

void StageMapManager::StageIconPrefabLoad(int stageNo) {
  const int i = stageNo - 1;
  if (i < 0 || size_t(i) >= stageIconPrefabList.size()) return;
  // The layout of a built page stays as it is. A failed load leaves null in the slot, which
  // StageIconPosSet checks.
  if (size_t(i) < stageIconCreatedArray.size() && stageIconCreatedArray[size_t(i)]) return;
  auto* layout = dynamic_cast<engine::GameObject*>(Resources::Load(
      "Stage" + std::to_string(stageNo), ResourceTypeOf<engine::GameObject>(), false));
  stageIconPrefabList[size_t(i)] = layout ? layout->GetComponent<StageIconPack>() : nullptr;
}

void StageMapManager::StageIconPosSet(int mapIndex, int loopNum) {
  if (mapIndex < 0 || size_t(mapIndex) >= stageIconParentList.size()) return;
  StageIconPack* pack = stageIconParentList[size_t(mapIndex)].get();
  if (!pack) return;
  const engine::Vector3 z = pack->transform().localPosition();
  // Adds whole loops only, as a layout's icons already carry the height of their page: with 16
  // pages and scale 1, loop 1 lifts the pack by 12800.
  pack->transform().set_localPosition({0, mapNum * PageHeight / LayerScaleX() * loopNum, z.z});
  const int page = mapIndex + loopNum * mapNum;
  pack->gameObject()->set_name("Stage " + std::to_string(page + 1));
  pack->gameObject()->SetActive(limitStageNo >= page);
  if (stageIconPrefabList[size_t(mapIndex)]) pack->SetStageIndex(loopNum);
}

void StageMapManager::OldInitStageIcon() {
  const StageMap* kind = CurrentStageMap();
  if (!kind || !stageIconManager) return;
  const int W = WorldManager::GetWorldNumber();
  const int T = WorldManager::GetStageTotal();
  const int m = std::min(T, kind->stageMax);
  // Taken as a copy, because the layer's list is replaced by the new icons at the end.
  std::vector<engine::Ref<StageIcon>> templates = stageIconManager->stageIconList;
  const int t = int(templates.size());
  if (t == 0 || kind->imageMax <= 0 || kind->frameMax <= 0) return;
  const int frame = (kind->stageMax * W / kind->imageMax) % kind->frameMax + 1;
  StageIcon* last = nullptr;
  // Repeats the templates in blocks, each 560 higher: 30 stages over 12 templates take blocks 0 to
  // 2, and places past the stage total are skipped.
  for (int b = 0; b <= (m - 1) / t; ++b) {
    for (int i = 0; i < t; ++i) {
      StageIcon* src = templates[size_t(i)].get();
      const int e = kind->stageMax * W + b * t + i + 1;
      if (!src || e > T) continue;
      StageIcon* icon = engine::Instantiate(src, src->transform().parent());
      icon->transform().set_localScale(src->transform().localScale());
      const engine::Vector3 p = src->transform().localPosition();
      icon->transform().set_localPosition({p.x, p.y + b * CopyOffsetY, p.z});
      icon->stageIndex = e;
      icon->gameObject()->set_name(std::to_string(e));
      icon->imageIndex = frame;
      icon->stageSelectManager = stageSelectManager();
      icon->Init();
      oldStageIconList.push_back(icon);
      last = icon;
    }
  }
  if (oldDragUpper && last)
    oldDragUpper->transform().set_localPosition(
        {0, last->transform().localPosition().y + UpperOffsetY, 0});
  for (auto& src : templates)
    if (src) src->gameObject()->SetActive(false);
  stageIconManager->stageIconList = oldStageIconList;
}

const engine::MethodTable* StageMapManager::GetMethods() const {
  using engine::Method;
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {Method("PlayStageParticle", &StageMapManager::PlayStageParticle)});
  return &table;
}
