#pragma once
// HelpManager: numbered help pictures on a paper, paged with previous and
// next buttons, in series switched by tabs. A page is the text asset
// "Sprite/Help/" + the series' localised base name + the page number. The
// end button stores the help's read flag under its own preference key.
//
//   help->helpStatusList.push_back({.spriteName = "help_bar", .paperMax = 3});
//   help->HelpFlagKey = "HeaderHelpFlagKey";
//   help->OpenHelp();            // page 1, or the page last viewed
//   help->ChangeHelp("1");       // the second tab

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "framework/resources_bytes_loader.h"

class HelpManager : public engine::Behaviour {
 public:
  struct HelpStatus {
    std::string spriteName = "help_jp_";  // key of the pictures' base name
    int paperMax = 8;
    int paperNo = -1;  // 1-based; 0 or less: not opened yet
    std::vector<engine::Ref<engine::ui::SpriteWidget>> tabSpriteList;
    std::vector<engine::Ref<engine::ui::Label>> tabLabelList;
    std::string tabText;  // key of the tab caption
  };

  // ---- scene data
  std::vector<HelpStatus> helpStatusList;
  int statusIndex = 0;
  engine::Color tabColorOn = engine::Color::white();
  engine::Color tabColorOff = engine::Color::white();
  std::string HelpFlagKey = "HelpFlagKey";
  engine::Ref<ResourcesBytesLoader> resourcesBytesLoader;
  engine::Ref<engine::GameObject> helpPaper;
  engine::Ref<engine::ui::SpriteWidget> prevPaperButton, nextPaperButton;
  engine::Ref<engine::ui::Label> pageIndexLabel;
  engine::Ref<engine::ui::Label> endLabel;
  engine::Ref<engine::GameObject> endObject;
  engine::Ref<engine::GameObject> flagEndObject;
  engine::Ref<engine::ui::Panel> endPanel;
  engine::Ref<engine::GameObject> footerObject;
  std::string paperName;

  // The series shown; none when statusIndex names no series.
  HelpStatus* HelpStatusNow();
  std::string SpriteName();
  int PaperMax();
  int PaperNo();
  void PaperNo(int page);  // nothing without a current series

  // The read flag: true when the key holds 1; setting false does nothing.
  bool HelpFlag() const;
  void HelpFlag(bool read);

  void Start() override;
  void OpenHelp();
  void InitPaper();
  void NextPaper();
  void PrevPaper();
  // The series index as decimal text; the index shown, one that names no
  // series, or a text that is not a number (logged) changes nothing.
  void ChangeHelp(const std::string& text);
  void EndPaper();
  void SetPageIndex();
  void SetTabColor(int index);

  const engine::MethodTable* GetMethods() const override;

 private:
  void LoadPage();
};
