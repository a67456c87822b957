#pragma once
// The new items' paged catalogue: one page object per group, the page
// number as "p/n", and Prev and Next while there is a page that way.
// A group title of the new-items window opens it on its group.
//
//   dialog->Set(3);        // page 3 (the last page for any higher group)

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "shell/message_window.h"

class ShopWindow;

class ShopNewCatalogDialog : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<MessageWindow> messageWindow;
  std::vector<engine::Ref<engine::GameObject>> catalogObjects;
  engine::Ref<engine::ui::Label> pageLabel;
  engine::Ref<engine::GameObject> prevButton, nextButton;

  int curIdx = 0;  // the page asked for

  void Set(int newFlag);
  void ClickPrev() { Set(curIdx - 1); }
  void ClickNext() { Set(curIdx + 1); }

  const engine::MethodTable* GetMethods() const override;
};

// A group title of the new-items window.
class ShopTitleItem : public engine::Behaviour {
 public:
  engine::Ref<ShopWindow> shopWindow;
  engine::Ref<engine::ui::Label> titleLabel;
  int newFlag = 0;

  // The title is the text of "bns" followed by the group number.
  void Initialize(int newFlag);
  static std::string TitleKey(int newFlag) {
    return std::string(kTitleKeyPrefix) + std::to_string(newFlag);
  }
  static constexpr const char* kTitleKeyPrefix = "bns";
  void Click();

  void OnCloned(const engine::CloneMap& map) override { titleLabel = map.Map(titleLabel); }
  const engine::MethodTable* GetMethods() const override;
};
