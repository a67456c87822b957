/*
 * Names the player, a pet or a guild through one shared dialog. An open call stores the current
 * name in nameWork, fills the input, sets the texts and raises the window. SaveUserName later
 * compares the input with nameWork and writes only a changed name, to the place the mode flags
 * select. The second class strips separator characters from text.
 */
#include "shell/name_input_window.h"

#include <algorithm>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "framework/debug.h"
#include "platform/prefs.h"
#include "shell/dialog_links.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "state/save_data.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;

// An unset hook counts as no tutorial.
bool TownTutorial() {
  auto& tutorial = dialog_links::Hooks().cityTutorial;
  return tutorial && tutorial();
}

// Points into the live save data, or is null while no SaveData exists; callers then fall back to
// an empty name or id 0.
SaveData::Data* Record() {
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}

}  // namespace

bool NameInputWindow::AlreadyNameInputFlag() {
  SaveData* owner = SaveData::instance();
  if (owner && !owner->data.userName.value_or("").empty() &&
      platform::PlayerPrefs::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 0)
    platform::PlayerPrefs::SetInt(AlreadyNameInputFlag_SaveKey, 1);
  return platform::PlayerPrefs::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 1;
}

// Works on UTF-8 bytes: U+3000 takes three, so it is matched and removed as a unit. A space
// followed by U+3000 is blank and " a" is not. Other white space, such as a tab, counts as text.
bool NameInputWindow::IsBlank(const std::string& text) {
  static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  std::string_view rest = text;
  while (!rest.empty()) {
    if (rest.front() == ' ')
      rest.remove_prefix(1);
    else if (rest.starts_with(kIdeographicSpace))
      rest.remove_prefix(kIdeographicSpace.size());
    else
      return false;
  }
  return true;
}

std::string NameInputWindow::InputText() const {
  return inputName ? inputName->value() : std::string();
}

void NameInputWindow::SetInputText(const std::string& text) {
  if (auto* input = inputName.get()) input->set_value(text);
}

void NameInputWindow::Awake() {
  nameWork.clear();
  SetInputText("");
  SetText();
}

void NameInputWindow::Update() {
  auto* icon = favoriteIcon.get();
  if (!icon) return;
  const SaveData::Data* record = Record();
  // Pet mode shows the pet being named, otherwise the favourite: kind 3 gives "chara_3_1".
  const int id = catNameFlag ? catNo : record ? record->favoriteAnimalId : 0;
  icon->set_spriteName("chara_" + std::to_string(id) + "_1");
}

void NameInputWindow::SetText() {
  const char* placeholder = "472";
  const char* title = "474";
  // Pet mode takes precedence over the guild flag, and the baby flag matters only within it. A
  // guild keeps the two defaults; the player's title changes only when the manager's catFlag is
  // set.
  if (catNameFlag) {
    placeholder = "475";
    title = babyCatNameFlag ? "476" : "477";
  } else if (!guildNameFlag) {
    MainManager* manager = MainManager::instance();
    if (manager && manager->catFlag()) title = "473";
  }
  if (auto* input = inputName.get()) {
    input->defaultText = LocalizationCustom::Get(placeholder, Slot::Normal);
    // Redraws the label, so the new placeholder shows without waiting for an edit.
    input->UpdateLabel();
  }
  if (auto* label = titleText.get()) label->set_text(LocalizationCustom::Get(title, Slot::Normal));
}

void NameInputWindow::Open() {
  engine::Vector3 p = transform().localPosition();
  transform().set_localPosition({p.x, p.y, -150});
  const SaveData::Data* record = Record();
  nameWork = record ? record->userName.value_or("") : "";
  SetInputText(nameWork);
  // Clears the mode a previous OpenCatName may have left, and must come before SetText, which
  // reads it.
  catNameFlag = false;
  SetText();
  MessageWindow* w = window.get();
  if (w) {
    w->openFlag(true);
    // Old entries go before the tutorial's is added below; in the reverse order the tutorial step
    // would be lost.
    w->closeFinishMethodList.clear();
  }
  const bool tutorial = TownTutorial();
  if (tutorial) {
    if (w) w->closeFinishMethodList.emplace_back(gameObject(), "Tutorial");
    // Replaces the text set above but leaves nameWork alone, so accepting the suggested name
    // counts as a change and is saved.
    ClickRandom();
  }
  if (auto* o = iconObject.get()) o->SetActive(!tutorial);
  if (auto* o = nameObject.get()) {
    engine::Vector3 n = o->transform().localPosition();
    o->transform().set_localPosition({n.x, tutorial ? 0.0f : 80.0f, n.z});
  }
  if (auto* o = randomObject.get()) o->SetActive(tutorial);
}

void NameInputWindow::OpenCatName(int cat, int identity) {
  SaveData* owner = SaveData::instance();
  std::optional<Tbl_User_Item> row;
  if (owner && owner->oRMAccess)
    row = owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, cat, identity);
  // Checked before any field changes, so a failed lookup leaves the dialog as it was. A missing
  // SaveData or database access ends here too.
  if (!row) {
    Debug::LogWarning("naming dialog: no pet " + std::to_string(cat) + "/" +
                      std::to_string(identity) + "; not opened");
    return;
  }
  engine::Vector3 p = transform().localPosition();
  transform().set_localPosition({p.x, p.y, -200});
  catNo = cat;
  identityNo = identity;
  catNameFlag = true;
  nameWork = row->name.value_or("");
  SetInputText(nameWork);
  SetText();
  if (auto* o = iconLabelObject.get()) o->SetActive(false);
  if (auto* o = randomObject.get()) o->SetActive(false);
  if (MessageWindow* w = window.get()) w->openFlag(true);
}

void NameInputWindow::OpenGuildName() {
  // With an empty nameWork, any name that is not blank counts as changed. The guild mode itself
  // comes from the scene's guildNameFlag.
  nameWork.clear();
  SetInputText("");
  SetText();
  if (MessageWindow* w = window.get()) w->openFlag(true);
}

void NameInputWindow::ClickRandom() {
  const bool japanese = LocalizationCustom::Japanese(Slot::Normal);
  const WordList& first = japanese ? name1Jp : name1En;
  const WordList& second = japanese ? name2Jp : name2En;
  const std::string current = InputText();
  std::string name;
  // Draws again until the result differs from the input. This ends because the lists yield many
  // different names, such as "ham park" and "ham life".
  do {
    const int a = engine::Random::Range(0, int(first.size()));
    const int b = engine::Random::Range(0, int(second.size()));
    name = std::string(first[a]) + second[b];
  } while (name == current);
  SetInputText(name);
}

void NameInputWindow::SaveUserName() {
  const std::string text = InputText();
  if (!catNameFlag && text.empty()) return;
  if (IsBlank(text)) return;
  // Closes only after the refusals above, and before the comparison, so an unchanged name still
  // closes the dialog.
  if (MessageWindow* w = window.get()) w->openFlag(false);
  SaveData* owner = SaveData::instance();
  if (text != nameWork) {
    if (guildNameFlag) {
      static const engine::MessageName kGuildGen("GuildGen");
      if (auto* guild = guildManager.get()) guild->SendMessage(kGuildGen, engine::Value(text));
      // The guild manager takes over from here; neither the save nor the scene reload below runs.
      return;
    }
    if (catNameFlag) {
      if (owner && owner->oRMAccess)
        owner->oRMAccess->UpdateName(ORMAccess::CategoryType::Cat, catNo, identityNo, text);
    } else if (owner) {
      owner->data.userName = text;
      // Called after the record is written, so the manager refreshes from the new name.
      if (MainManager* manager = MainManager::instance()) manager->InitUserStatus();
      platform::PlayerPrefs::SetInt(AlreadyNameInputFlag_SaveKey, 1);
    }
    if (owner) owner->Save();
  }
  // Reached for an unchanged name as well: the baby-pet flow goes on either way, calling the hook
  // before the active scene is loaded again.
  if (babyCatNameFlag) {
    if (auto& open = dialog_links::Hooks().catSelectOpen) open();
    SceneManager2::Load(engine::Scenes::GetActiveSceneName());
  }
}

void NameInputWindow::Tutorial() {
  static const engine::MessageName kOpenSelect("OpenSelect");
  if (auto* select = _initialAnimalWindow.get()) select->SendMessage(kOpenSelect);
  // Makes the step run once; otherwise the next close would send "OpenSelect" again.
  if (MessageWindow* w = window.get()) w->closeFinishMethodList.clear();
}

const engine::MethodTable* NameInputWindow::GetMethods() const {
  // Open queues "Tutorial" by name, so that entry must match the string used there. OpenCatName is
  // not in the table and is called directly.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("Open", &NameInputWindow::Open),
                                   engine::Method("OpenGuildName", &NameInputWindow::OpenGuildName),
                                   engine::Method("SaveUserName", &NameInputWindow::SaveUserName),
                                   engine::Method("ClickRandom", &NameInputWindow::ClickRandom),
                                   engine::Method("Tutorial", &NameInputWindow::Tutorial),
                               });
  return &table;
}

void UIInputCheckIllegal::CheckIllegal() {
  engine::ui::TextInput* input = engine::ui::TextInput::current;
  if (!input) return;
  std::string value = input->value();
  // The cleaned text has no separators left, so a change event raised by this write would produce
  // the same value again.
  input->set_value(CheckIllegalReflect(value));
}

std::string UIInputCheckIllegal::CheckIllegalReflect(std::string& text) {
  // Removing single bytes is sound in UTF-8, because '&' and '_' do not occur inside multi-byte
  // characters. "a_b&c" becomes "abc".
  std::erase_if(text, [](char c) {
    return std::find(IllegalList.begin(), IllegalList.end(), c) != IllegalList.end();
  });
  return text;
}

std::string UIInputCheckIllegal::CheckIllegalReflect(std::optional<std::string>& text) {
  // A missing text becomes an empty one in the caller's variable too, not only in the result.
  if (!text) text.emplace();
  return CheckIllegalReflect(*text);
}

const engine::MethodTable* UIInputCheckIllegal::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("CheckIllegal", &UIInputCheckIllegal::CheckIllegal)});
  return &table;
}
