#pragma once
// The notice window of things that become available: the house and the
// first start boosters on the way through the first Normal stages (each
// booster notice gives one piece of it and preselects it on the next
// panel), a newly won pet, and an achievement reward. One stands in the map,
// the stage and the house; it does nothing at creation or per frame.
//
//   unlockManager->CheckUnlockItem();   // the map, before the next stage's panel
//   unlockManager->UnlockCat(catId);    // the stage, when it hands out a new pet

#include <optional>
#include <span>
#include <string>

#include "board/block_manager.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/save_data.h"

class UnlockManager : public engine::Behaviour {
 public:
  // The width the notice's text breaks at.
  static constexpr int kTextWidth = 395;

  // One notice of the map, by the stage it is about to offer.
  struct Notice {
    int stageNumber;
    bool needsHouseNotStarted;      // pets on, house not started, Normal world
    int SaveData::Data::*grant;     // raised by one; none for the house
    BlockManager::Type defaultUse;  // preselected on the next panel; Total: none
    const char* picture;
    const char* titleKey;
    const char* textKey;
    int linesJapanese, linesOther;  // the text's line limit by language
  };
  static std::span<const Notice> Notices();
  // The notice of a stage number; none for a number without one.
  static const Notice* FindNotice(int stageNumber);

  // ---- scene data
  engine::Ref<MessageWindow> unlockWindow;
  engine::Ref<engine::ui::SpriteWidget> unlockItemSprite;
  engine::Ref<engine::ui::Label> unlockItemName;   // the title
  engine::Ref<engine::ui::Label> unlockPowerText;  // the text
  engine::Ref<engine::GameObject> okButton;
  engine::Ref<engine::GameObject> strokeButton;  // to the house, to stroke a new pet
  engine::Vector3 pos{};

  // Shows a notice: a non-empty sprite name replaces the picture; the text
  // breaks at kTextWidth within `maxLine` lines. A window still showing is
  // switched off first, so a second notice opens afresh.
  void OpenUnlockWindow(const std::string& unlockItemSpriteName,
                        const std::string& unlockItemItemName, const std::string& unlockPowerText,
                        int maxLine);
  // The map's notice for the current stage number (Normal and Difficult
  // worlds): grants its booster and preselects it, opens, saves. Nothing for
  // a number without a notice, a house notice whose condition fails, or
  // without a player record.
  void CheckUnlockItem();
  // Whether the notice shows: open, opening or still closing.
  bool Showing() const;
  // The new-pet notice, with the button to the house.
  void UnlockCat(int catNo);
  // The new-pet notice for the pet this stage awards, when the player owns
  // it (Normal world only).
  void CheckUnlockCat();
  // The achievement-reward notice; `itemNum` is not shown.
  void UnlockAchieve(int category, int itemId, int itemNum);
  // The stroke button: the house opens its pet selection.
  void GoCage();

  const engine::MethodTable* GetMethods() const override;
};

// The notice window of unlocks, new pets and achievement rewards, made
// under `uiRoot`, hidden; returns its controller.
UnlockManager* BuildUnlockWindow(engine::GameObject* uiRoot);
