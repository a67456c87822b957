#pragma once
// The level-up of a stage's result: whether one is due once the stars are
// saved, the window that shows it (its opening grants the next level's
// reward and raises the level), and a notice for levels the scene lists.
// One manager serves one result screen: at most one level-up is due on it.
//
//   manager->LevelUp();                          // after the stars are saved
//   if (manager->levelUp) meter->callMethod = Velkor::CallMethod(manager, "Open");
//   // window opened -> Create; its button -> Close, CheckUnlock

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class LevelUpManager : public engine::Behaviour {
 public:
  // One unlock notice (scene data).
  struct LevelUnlock {
    int level = 0;           // the level that shows it
    std::string text;        // localisation key of the notice
    std::string spriteName;  // localisation key of the picture's name; empty text = none
    engine::Ref<engine::GameObject> dispObject;  // shown with it, may be none
    bool delete_ = false;                        // switched off ("delete" is a keyword here)
    engine::Ref<engine::GameObject> sendObject;  // told methodName, may be none
    std::string methodName;
    std::string stringParam;
  };

  // ---- scene data
  engine::Ref<engine::GameObject> activeFalsePanel;  // blocks touches meanwhile
  engine::Ref<MessageWindow> levelUpWindow;
  engine::Ref<engine::ui::Label> levelText;
  engine::Ref<engine::ui::Label> itemNumText;
  engine::Ref<engine::ui::SpriteWidget> itemSprite;
  engine::Ref<MessageWindow> levelUpUnlockWindow;
  engine::Ref<engine::ui::SpriteWidget> unlockItemSprite;
  std::vector<LevelUnlock> levelUnlockList;

  bool levelUp = false;  // a level-up is due; never cleared

  // Marks a level-up when the Normal world's stars reach the next level's
  // threshold; nothing at the top level, without level rows or once marked.
  void LevelUp();
  // Blocks touches, opens the level-up window, plays its sound.
  void Open();
  // Fills the window, grants the next level's reward (lives refilled to 5),
  // saves, and raises the level. Without level rows it shows "x 0" and
  // grants nothing.
  void Create();
  void Close();
  // Releases the touch block.
  void Finish();
  // The new level's notice, when the player is new to the pets' half and the
  // scene lists one; it takes over the level-up window's close follow-ups.
  void CheckUnlock();

  const engine::MethodTable* GetMethods() const override;
};
