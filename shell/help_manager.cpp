/*
 * Shows help pictures page by page and remembers for each series which page was last viewed.
 * Opening and switching tabs both go through InitPaper, which builds the asset prefix, settles the
 * page number, loads the picture and refreshes the controls and tabs. Paging changes only the
 * number stored in the current series and reuses that prefix, so InitPaper has to run first.
 * Closing stores the read flag in the preferences.
 */
#include "shell/help_manager.h"

#include "framework/debug.h"
#include "framework/keelstore.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"

namespace {

using platform::PlayerPrefs;
using Slot = LocalizationCustom::LocalizeType;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// The pointer leads into helpStatusList, so it must not be kept while the list changes.
HelpManager::HelpStatus* HelpManager::HelpStatusNow() {
  if (statusIndex < 0 || statusIndex >= static_cast<int>(helpStatusList.size())) return nullptr;
  return &helpStatusList[statusIndex];
}

std::string HelpManager::SpriteName() {
  HelpStatus* s = HelpStatusNow();
  return s ? s->spriteName : std::string();
}

int HelpManager::PaperMax() {
  HelpStatus* s = HelpStatusNow();
  return s ? s->paperMax : 0;
}

int HelpManager::PaperNo() {
  HelpStatus* s = HelpStatusNow();
  return s ? s->paperNo : 0;
}

void HelpManager::PaperNo(int page) {
  if (HelpStatus* s = HelpStatusNow()) s->paperNo = page;
}

bool HelpManager::HelpFlag() const {
  return PlayerPrefs::GetInt(HelpFlagKey, 0) == 1;
}

void HelpManager::HelpFlag(bool read) {
  if (read) PlayerPrefs::SetInt(HelpFlagKey, 1);
}

void HelpManager::Start() {
  // Shown while the help is unread; OpenHelp applies the opposite test, showing it only if the
  // help was read before.
  if (flagEndObject) flagEndObject->SetActive(!HelpFlag());
}

void HelpManager::OpenHelp() {
  if (resourcesBytesLoader) resourcesBytesLoader->uiPanel = endPanel;
  InitPaper();
  if (endLabel) endLabel->set_text(LocalizationCustom::Get("15", Slot::Normal));
  if (flagEndObject) flagEndObject->SetActive(HelpFlag());
}

void HelpManager::InitPaper() {
  Show(helpPaper, true);
  // The key "help_bar" may give "help_bar_en_", and page 1 then loads "Sprite/Help/help_bar_en_1".
  paperName = "Sprite/Help/" + LocalizationCustom::Get(SpriteName(), Slot::Normal);
  // Only a series not yet opened starts at page 1; others resume where they were.
  if (PaperNo() <= 0) PaperNo(1);
  LoadPage();
  SetPageIndex();
  SetTabColor(statusIndex);
}

void HelpManager::LoadPage() {
  if (resourcesBytesLoader) resourcesBytesLoader->Set(paperName + std::to_string(PaperNo()));
}

void HelpManager::NextPaper() {
  // A single page returns before any reload, whereas on the last of several pages the number stays
  // and the picture loads again.
  if (PaperMax() < 2) return;
  PaperNo(std::min(PaperNo() + 1, PaperMax()));
  SetPageIndex();
  LoadPage();
}

void HelpManager::PrevPaper() {
  PaperNo(std::max(PaperNo() - 1, 1));
  SetPageIndex();
  LoadPage();
}

void HelpManager::ChangeHelp(const std::string& text) {
  const std::optional<int> index = keelstore_detail::ParseInt(text);
  if (!index) {
    Debug::LogWarning("ChangeHelp: not a tab number: " + text);
    return;
  }
  if (*index == statusIndex) return;
  const int previous = statusIndex;
  // Set before the check because HelpStatusNow reads statusIndex; an index without a series is
  // rolled back below.
  statusIndex = *index;
  if (HelpStatusNow())
    InitPaper();
  else
    statusIndex = previous;
}

void HelpManager::EndPaper() {
  HelpFlag(true);
  Show(helpPaper, false);
}

void HelpManager::SetPageIndex() {
  const int no = PaperNo(), max = PaperMax();
  if (pageIndexLabel) pageIndexLabel->set_text(std::to_string(no) + "/" + std::to_string(max));
  // On page 8 of 8 the end object shows and the next button hides; a single page also loses the
  // previous button and the footer.
  Show(endObject, no == max);
  if (prevPaperButton) prevPaperButton->gameObject()->SetActive(no > 1);
  if (nextPaperButton) nextPaperButton->gameObject()->SetActive(no < max);
  Show(footerObject, max > 1);
}

void HelpManager::SetTabColor(int index) {
  for (int i = 0; i < static_cast<int>(helpStatusList.size()); ++i) {
    const HelpStatus& s = helpStatusList[i];
    const engine::Color c = i == index ? tabColorOn : tabColorOff;
    for (const auto& sprite : s.tabSpriteList)
      if (sprite) sprite->color = c;
    for (const auto& label : s.tabLabelList) {
      if (!label) continue;
      label->color = c;
      // Captions are set again for every tab, chosen or not, so they follow the current language.
      label->set_text(LocalizationCustom::Get(s.tabText, Slot::Button));
    }
  }
}

const engine::MethodTable* HelpManager::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("OpenHelp", &HelpManager::OpenHelp),
                                             engine::Method("NextPaper", &HelpManager::NextPaper),
                                             engine::Method("PrevPaper", &HelpManager::PrevPaper),
                                             engine::Method("ChangeHelp", &HelpManager::ChangeHelp),
                                             engine::Method("EndPaper", &HelpManager::EndPaper),
                                         });
  return &table;
}
