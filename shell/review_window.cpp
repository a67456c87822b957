/*
 * Opening stores the address and the prompt's kind, and an answer then ends in SetLaterNo, which
 * closes the window and writes the flag of that kind.
 */
#include "shell/review_window.h"

#include "framework/debug.h"
#include "platform/link_opener.h"
#include "state/diamond_shop_prefs.h"
#include "state/save_data.h"

void ReviewWindow::OpenReviewWindow(const std::string& pageUrl, const std::string& text,
                                    bool harvestKind) {
  MessageWindow* window = messageWindow.get();
  // Leaves before anything is stored, so a prompt that can't show keeps the earlier address and
  // kind.
  if (!window) return;
  url = pageUrl;
  window->openFlag(true);
  if (auto* label = message.get()) label->set_text(text);
  harvest = harvestKind;
}

void ReviewWindow::OpenURL() {
  if (url.empty()) return;
  if (SaveData* owner = SaveData::instance()) {
    owner->data.diamondPoint += 1;
    owner->Save();
  }
  // A page that fails to open is only logged: the diamond has been added and saved by now, and the
  // answer below still closes the window.
  if (auto opened = platform::LinkOpener::Open(url); !opened)
    Debug::LogWarning("review page: " + opened.error);
  SetLaterNo(true);
}

void ReviewWindow::SetLaterNo(bool no) {
  if (MessageWindow* window = messageWindow.get()) window->openFlag(false);
  if (harvest)
    DiamondShopPrefs::set_ReviewHarvestNo(no);
  else
    DiamondShopPrefs::set_ReviewLevelNo(no);
}

const engine::MethodTable* ReviewWindow::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("OpenURL", &ReviewWindow::OpenURL),
                                             engine::Method("Later", &ReviewWindow::Later),
                                             engine::Method("No", &ReviewWindow::No),
                                         });
  return &table;
}
