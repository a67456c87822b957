/*
 * Tells the player about something newly unlocked through one shared window. A stage number is
 * looked up in a fixed table, whose booster entries also add to the player's stock; a cat is
 * announced if the player's data holds it, and an achievement item comes straight from the caller.
 * Each path ends in OpenUnlockWindow, which restarts a window that is still showing, so a later
 * notice replaces an earlier one.
 */
#include "play/unlock_manager.h"

#include <array>

#include "engine/tween/tween.h"
#include "pets/cat_select_window.h"
#include "play/stage_hand_over.h"
#include "play/stage_mode_manager.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_window.h"
#include "stages/world_manager.h"
#include "state/orm_access.h"

namespace {

using LT = LocalizationCustom::LocalizeType;
using Type = BlockManager::Type;
using Data = SaveData::Data;

// Stage numbers must stay unique, since FindNotice returns the first match. The stage 2 row grants
// nothing, so its Type::Total is never read by CheckUnlockItem.
constexpr std::array<UnlockManager::Notice, 4> kNotices{{
    {2, true, nullptr, Type::Total, "cat_face", "448", "449", 1, 1},
    {7, false, &Data::bombPoint, Type::Bomb, "block_16_1", "440", "441", 1, 2},
    {12, false, &Data::crossPoint, Type::CrossRelease, "block_14_1", "442", "443", 1, 2},
    {17, false, &Data::rainbowPoint, Type::SameColorRelease, "block_19_1", "438", "439", 1, 2},
}};

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LT::Normal);
}

// Pets are on unless a live app-wide manager says otherwise.
bool CatFlag() {
  MainManager* manager = MainManager::instance();
  return !manager || manager->catFlag();
}

}  // namespace

std::span<const UnlockManager::Notice> UnlockManager::Notices() {
  return kNotices;
}

// The match is exact: stage 7 finds its row, stage 8 gets null.
const UnlockManager::Notice* UnlockManager::FindNotice(int stageNumber) {
  for (const Notice& n : kNotices)
    if (n.stageNumber == stageNumber) return &n;
  return nullptr;
}

void UnlockManager::OpenUnlockWindow(const std::string& unlockItemSpriteName,
                                     const std::string& unlockItemItemName,
                                     const std::string& unlockPowerTextValue, int maxLine) {
  // An empty name keeps the current picture; UnlockCat relies on this after setting the cat's
  // picture itself.
  if (unlockItemSprite && !unlockItemSpriteName.empty())
    unlockItemSprite->set_spriteName(unlockItemSpriteName);
  if (unlockItemName) unlockItemName->set_text(unlockItemItemName);
  if (engine::ui::Label* text = unlockPowerText.get()) {
    text->overflowMethod = engine::ui::Label::Overflow::ClampContent;
    text->maxLineCount = maxLine;
    // The width is fixed and the height kept, so the text wraps at kTextWidth and is clamped to
    // maxLine lines.
    text->SetDimensions(kTextWidth, text->height());
    text->set_text(unlockPowerTextValue);
  }
  MessageWindow* window = unlockWindow.get();
  if (!window) return;
  // Still showing (open, opening or closing): off first, its animation
  // dropped, so the new notice opens from the start and is not swallowed.
  if (engine::GameObject* body = window->window ? window->window.get() : window->gameObject();
      body->activeSelf()) {
    engine::tween::Stop(body);
    body->SetActive(false);
  }
  window->Open();
}

bool UnlockManager::Showing() const {
  const MessageWindow* window = unlockWindow.get();
  if (!window) return false;
  const engine::GameObject* body = window->window ? window->window.get() : window->gameObject();
  // The body test keeps this true while the window no longer counts as open but its body is still
  // on screen.
  return window->IsOpen() || body->activeSelf();
}

void UnlockManager::CheckUnlockItem() {
  using Mode = WorldManager::Mode;
  if (WorldManager::worldMode != Mode::Normal && WorldManager::worldMode != Mode::Difficult) return;
  const Notice* notice = FindNotice(WorldManager::GetStageNumber());
  SaveData* owner = SaveData::instance();
  if (!notice || !owner) return;
  // This holds back the stage 2 notice unless pets are on, the cage is not started and the world
  // is Normal. The booster rows skip the test and so also apply in the Difficult world.
  if (notice->needsHouseNotStarted &&
      !(CatFlag() && !owner->data.cageStartFlag && WorldManager::worldMode == Mode::Normal))
    return;
  if (notice->grant) {
    // Nothing here remembers an earlier grant: each call on stage 7 adds another bombPoint, so
    // call this once per unlock.
    owner->data.*notice->grant += 1;
    StageHandOver::ItemDefaultUseNo() = notice->defaultUse;
  }
  const bool japanese = LocalizationCustom::Japanese(LT::Normal);
  OpenUnlockWindow(notice->picture, Text(notice->titleKey), Text(notice->textKey),
                   japanese ? notice->linesJapanese : notice->linesOther);
  owner->Save();
}

void UnlockManager::UnlockCat(int catNo) {
  if (strokeButton) strokeButton->SetActive(true);
  if (engine::ui::SpriteWidget* sprite = unlockItemSprite.get()) {
    BuyDiamondWindow::SetSpriteName(sprite, BuyDiamondWindow::Category::Cat, catNo, false);
    pos = sprite->transform().localPosition();
    // Only the depth changes; x and y stay as laid out.
    pos.z = -500;
    sprite->transform().set_localPosition(pos);
  }
  OpenUnlockWindow("", Text("450"), Text("451"), 2);
}

void UnlockManager::CheckUnlockCat() {
  if (WorldManager::worldMode != WorldManager::Mode::Normal) return;
  std::optional<Mst_Cat> cat;
  StageModeManager::InitMstCat(cat, WorldManager::GetStageNumber());
  SaveData* owner = SaveData::instance();
  // Both the stage's cat and the player's data are needed; if either is absent, no notice opens.
  if (!cat || !owner || !owner->oRMAccess) return;
  if (owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, cat->image_id))
    UnlockCat(cat->image_id);
}

void UnlockManager::UnlockAchieve(int category, int itemId, int) {
  // The call sets the picture and returns its name, which OpenUnlockWindow then applies again. The
  // category is cast unchecked, so it must be a valid Category value.
  const std::string sprite = BuyDiamondWindow::SetSpriteName(
      unlockItemSprite.get(), BuyDiamondWindow::Category(category), itemId, false);
  OpenUnlockWindow(sprite, Text("452"), Text("453"), 1);
}

void UnlockManager::GoCage() {
  // The flag is set before the load so that it is already in place when the Cage scene starts.
  CatSelectWindow::CatSelectOpenFlag() = true;
  SceneManager2::Load("Cage");
}

const engine::MethodTable* UnlockManager::GetMethods() const {
  // Built once and chained to Behaviour's table. Callers use these strings, so renaming a method
  // here breaks calls by name.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("CheckUnlockItem", &UnlockManager::CheckUnlockItem),
                                engine::Method("CheckUnlockCat", &UnlockManager::CheckUnlockCat),
                                engine::Method("GoCage", &UnlockManager::GoCage)});
  return &table;
}
