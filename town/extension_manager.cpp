/*
 * Keeps track of which floors of the town are released and prepares the sale of the next one. The
 * saved floor text is the source: Set reads it, hands the released ids to the floors and derives
 * index, and Update runs Set again when the text differs from prevExtension. A tap on a locked
 * floor leads to OpenExtensionWindow, which opens the purchase window or puts a warning on the
 * floor. After a purchase, FinishExtension starts the smoke, whose animation calls Set through
 * ExtensionAnime.
 */
#include "town/extension_manager.h"

#include "engine/core/time.h"
#include "framework/reset_static.h"
#include "shell/localization_custom.h"
#include "social/visit_flags.h"
#include "state/save_data.h"

namespace {

struct Statics {
  engine::Ref<ExtensionManager> instance;
  bool visitMode = false;
  bool selectInterior = false, isRemoveFloorInterior = false, isInteriorSelected = false;
};
Statics& S() {
  return ResetStatic<Statics>();
}

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

}  // namespace

const std::vector<engine::Vector3>& ExtensionManager::FloorCentres() {
  // Rows of three on the diamond lattice around floor 5 at the middle: the
  // next floor of a row lies half a floor right and up, the next row half a
  // floor right and down. Floors 1 to 9 cover the pets' walls; floor 2, where
  // a new town starts, holds the default kitchen and table.
  static const std::vector<engine::Vector3> centres = [] {
    std::vector<engine::Vector3> out;
    for (int n = 1; n <= 12; ++n) {
      // Floor 5 has column 1 and row 1, so both factors are 0 and it lies at the origin; floor 1,
      // with 0 and 0, lies a full Width to the left.
      const int column = (n - 1) % 3, row = (n - 1) / 3;
      out.push_back({float(column + row - 2) * FloorManager::Width / 2,
                     float(row - column) * FloorManager::Height / 2, 0});
    }
    return out;
  }();
  return centres;
}

ExtensionManager* ExtensionManager::Instance() {
  return S().instance.get();
}

bool& ExtensionManager::VisitMode() {
  return S().visitMode;
}
bool& ExtensionManager::SelectInterior() {
  return S().selectInterior;
}
bool& ExtensionManager::IsRemoveFloorInterior() {
  return S().isRemoveFloorInterior;
}
bool& ExtensionManager::IsInteriorSelected() {
  return S().isInteriorSelected;
}

void ExtensionManager::CreateInstance() {
  S().instance = this;
}

void ExtensionManager::Awake() {
  VisitMode() = PostManager::VisitMode();
}

void ExtensionManager::Start() {
  // Keeps an instance that was set earlier; a direct call of CreateInstance replaces it instead.
  if (!Instance()) CreateInstance();
  Set();
}

void ExtensionManager::OnDestroy() {
  // Only the current instance clears the pointer, so destroying an older one does not drop its
  // successor.
  if (Instance() == this) S().instance = nullptr;
}

bool ExtensionManager::HittestPointPolygon(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                           engine::Vector3 d, engine::Vector3 p) {
  auto cross = [](engine::Vector3 from, engine::Vector3 to, engine::Vector3 q, engine::Vector3 at) {
    const float ux = to.x - from.x, uy = to.y - from.y;
    const float vx = q.x - at.x, vy = q.y - at.y;
    return ux * vy - uy * vx;
  };
  // Each cross product tells on which side of an edge p lies. Four equal signs mean inside,
  // whichever way round the corners are given; on an edge the product is 0, which fails both
  // tests. z plays no part.
  const float c1 = cross(a, b, p, b), c2 = cross(b, c, p, c);
  const float c3 = cross(c, d, p, d), c4 = cross(d, a, p, a);
  return (c1 > 0 && c2 > 0 && c3 > 0 && c4 > 0) || (c1 < 0 && c2 < 0 && c3 < 0 && c4 < 0);
}

bool ExtensionManager::IsCheckInsideFloor(engine::Vector3 p) {
  // isInit stays false while there is no record or text, so each call tries again until the floors
  // can be applied.
  if (!isInit) Set();
  const float w = FloorManager::Width / 2, h = FloorManager::Height / 2;
  for (const auto& ref : floorManagers) {
    const FloorManager* f = ref.get();
    if (!f || !f->isRelease()) continue;
    // The centre is local, so p must be given in the same space as the floors; a world point is
    // right only if the two agree.
    const engine::Vector3 m = f->transform().localPosition();
    if (HittestPointPolygon({m.x - w, m.y, m.z}, {m.x, m.y + h, m.z}, {m.x + w, m.y, m.z},
                            {m.x, m.y - h, m.z}, p))
      return true;
  }
  return false;
}

void ExtensionManager::SetFloorArrow(bool show) {
  for (const auto& ref : floorManagers)
    if (FloorManager* f = ref.get()) f->SetArrow(show);
}

std::string ExtensionManager::FloorText() const {
  const SaveData* owner = SaveData::instance();
  if (!owner) return "";
  return owner->GetExtensionFloor(VisitMode()).value_or("");
}

void ExtensionManager::Set() {
  VisitMode() = PostManager::VisitMode();
  const SaveData* owner = SaveData::instance();
  const std::string text = FloorText();
  if (!owner || text.empty()) return;
  // Reached only with a usable text. With an empty one the floors last applied stay as they are,
  // and prevExtension is not touched.
  isInit = true;
  prevExtension = text;
  const std::vector<int> released = owner->GetExtensionFloorList(VisitMode());
  for (const auto& ref : floorManagers)
    if (FloorManager* f = ref.get()) f->Initialize(released);
  // Place of the next price: with one floor released it is 0, so the second floor costs 500. With
  // all 12 released it is 11, past the last price, and OpenExtensionWindow returns at once.
  index = int(released.size()) - 1;
}

void ExtensionManager::Update() {
  if (FloorText() != prevExtension) Set();
}

void ExtensionManager::OpenExtensionWindow(FloorManager* floor) {
  BuyDiamondButton* button = buyDiamondButton.get();
  if (!button || index >= int(extensionPrice.size()) || !floor) return;
  currentFloorManager = floor;
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // GetLevel hands out one shared pair: read what is needed at once.
  const Mst_User_Level* level = owner->GetLevel().currentLevel;
  if (!level) return;
  const int allowed = level->extended_lv;
  const std::vector<int> released = owner->GetExtensionFloorList(VisitMode());
  const int count = int(released.size());
  // The town level caps the number of floors, not which ones: any locked floor may be chosen as
  // long as it borders a released one.
  if (count < allowed) {
    releaseFloorId = floor->floorId;
    if (!FloorManager::TouchesReleased(releaseFloorId, released)) {
      floor->SetWarningText(Text("809"));
      return;
    }
    BuyDiamondButton::UpdatePrice(button->itemType, extensionPrice[size_t(index)], false);
    // The button's added number carries the id of the floor to release, not an amount.
    BuyDiamondButton::UpdateAddNum(button->itemType, releaseFloorId);
    if (extensionWindow) extensionWindow->Open();
    return;
  }
  // The limit is reached: the warning names the level that allows another floor, or uses a text of
  // its own when no such level is found.
  const int next = owner->GetNextExtensionLevel(count);
  floor->SetWarningText(next > 0 ? Text("720") + std::to_string(next) + Text("721") : Text("872"));
}

void ExtensionManager::FinishExtension() {
  if (FloorManager* f = currentFloorManager.get()) f->SetExtensionEffect();
  if (extensionWindow) extensionWindow->Close();
}

const engine::MethodTable* ExtensionManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("FinishExtension", &ExtensionManager::FinishExtension),
       engine::Method("CreateInstance", &ExtensionManager::CreateInstance),
       engine::Method("Set", &ExtensionManager::Set)});
  return &table;
}

void ExtensionAnime::SmokeEnd() {
  // Set rebuilds everything from the saved text, so it does no harm if Update has already applied
  // the new floor.
  if (ExtensionManager* e = extensionManager.get()) e->Set();
}

void ExtensionAnime::FinishAnime() {
  gameObject()->SetActive(false);
}

const engine::MethodTable* ExtensionAnime::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("SmokeEnd", &ExtensionAnime::SmokeEnd),
                                engine::Method("FinishAnime", &ExtensionAnime::FinishAnime)});
  return &table;
}
