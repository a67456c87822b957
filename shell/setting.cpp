/*
 * Runs the settings window: it lays the rows out once, fills the captions in the chosen language,
 * and lets buttons and sliders change stored values. Awake does the set-up; later, callbacks reach
 * the operations by name through the table from GetMethods, and a switch stores its new value
 * before it redraws its mark from it. Update redraws the sound, notice and name marks each frame,
 * while the language, after-clear and harvest marks change in Awake and through their own
 * operations. Scene references and the two singletons may be missing; the step that needs them is
 * then skipped or falls back to a default.
 */
#include "shell/setting.h"

#include <array>
#include <charconv>

#include "framework/debug.h"
#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;
using Notice = SaveData::HarvestNotificationType;

const platform::Setting kPrivacyPolicyUrl("setting.privacy_policy_url",
                                          "https://pelorin.example/privacy");

// The order pairs with the marks handed to LanguageMarks: Jp, En, Cn, Tw. A new language needs an
// entry here and a mark in both callers.
constexpr std::array<const char*, 4> kLanguages{"Japanese", "English", "Chinese", "Taiwan"};

// Points into the save singleton, which keeps ownership. Null while there is none, so callers test
// it.
SaveData::Data* Record() {
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}

void Show(const engine::Ref<engine::ui::SpriteWidget>& mark, bool on) {
  if (auto* m = mark.get()) m->gameObject()->SetActive(on);
}

// Picture captions are localized through the sprite name: in Japanese the key "Sprite41" gives
// "Sprite/Setting/setting_push". The body language is used even for the caption about the button
// language.
void Caption(const engine::Ref<engine::ui::SpriteWidget>& widget, const char* key) {
  if (auto* w = widget.get()) w->set_spriteName(LocalizationCustom::Get(key, Slot::Normal));
}

void PixelPerfect(const engine::Ref<engine::ui::SpriteWidget>& widget) {
  if (auto* w = widget.get()) w->MakePixelPerfect();
}

// At most one of the four marks is lit; a current language outside kLanguages puts them all out.
void LanguageMarks(Slot slot,
                   const std::array<const engine::Ref<engine::ui::SpriteWidget>*, 4>& marks) {
  const std::string current = LocalizationCustom::GetLanguage(slot);
  for (size_t i = 0; i < marks.size(); ++i) Show(*marks[i], current == kLanguages[i]);
}

// True means on, which is also the answer without save data. In the stored number a set bit means
// off: 256 + 4 = 260 has type 4 and the after-clear cage choice switched off.
bool Harvest(Notice type) {
  SaveData* owner = SaveData::instance();
  return owner ? owner->GetHarvestNotification(type) : true;
}

void SetHarvest(Notice type, bool on) {
  if (SaveData* owner = SaveData::instance()) owner->SetHarvestNotification(type, on);
}

}  // namespace

// A stored number other than 1 counts as off: 7 reads as false, and the next toggle then writes 1.
bool Setting::SettingNameDispFlag() {
  return platform::PlayerPrefs::GetInt(SettingNameDispKey, 1) == 1;
}

void Setting::set_SettingNameDispFlag(bool on) {
  platform::PlayerPrefs::SetInt(SettingNameDispKey, on ? 1 : 0);
}

std::string Setting::PrivacyPolicyURL() {
  return kPrivacyPolicyUrl.Get();
}

// ---- creation

void Setting::Awake() {
  InitSetting();
  // Update leaves these marks alone, so without this first pass they would show the scene's own
  // state until an operation redraws them.
  LanguageSpriteUpdate();
  ButtonLanguageSpriteUpdate();
  InitVolume();
  CageStartSpriteUpdate();
  HarvestNotificationSpriteUpdate();
}

void Setting::InitSetting() {
  FillLanguageTexts();
  // A second layout would measure rows that have already moved: with rows at 0, -60 (hidden) and
  // -70 (moved up from -130), the last gap would come out as -10 instead of -70.
  if (create) return;
  create = true;
  LayoutRows();
}

void Setting::LayoutRows() {
  const SaveData::Data* record = Record();
  bool anyDeleted = false;
  for (Contents& row : contentsList) {
    if (!row.col) continue;
    // First-clear rows go when a record exists and holds no stage stars; without a record they
    // stay. A row may also arrive here already flagged.
    if (row.stageOneClear && record && record->stageStars.empty()) row.delete_ = true;
    anyDeleted = anyDeleted || row.delete_;
  }
  MainManager* manager = MainManager::instance();
  const bool pets = manager && manager->catFlag();
  // With nothing to hide, the scene positions stand and the distances stay unmeasured. With pets
  // off the layout goes on even if no row is catOnly.
  if (pets && !anyDeleted) return;

  // Gaps must be measured before anything moves, so this loop stays apart from the one that places
  // the rows. The index runs from size - 1 down to 1; an empty list or a single row ends it at
  // once.
  for (size_t i = contentsList.size(); i-- > 1;) {
    Contents& row = contentsList[i];
    const Contents& above = contentsList[i - 1];
    if (row.col && above.col)
      row.distance = row.col->transform().localPosition() - above.col->transform().localPosition();
  }
  // Where the first row stood; an empty first entry leaves the first row's own place.
  std::optional<engine::Vector3> top;
  if (!contentsList.empty() && contentsList[0].col)
    top = contentsList[0].col->transform().localPosition();
  std::optional<engine::Vector3> previous;
  for (Contents& row : contentsList) {
    engine::GameObject* col = row.col.get();
    if (!col) continue;
    const bool visible = (!row.catOnly || pets) && !row.delete_;
    if (!visible) {
      col->SetActive(false);
      continue;
    }
    // The first visible row takes the top place and its own distance goes unused; each later one
    // keeps its old gap, now to the last visible row. With rows at 0, -60 and -130 and the middle
    // one hidden, the last has a gap of -70 and lands at -70.
    const engine::Vector3 at =
        previous ? *previous + row.distance : top.value_or(col->transform().localPosition());
    col->transform().set_localPosition(at);
    previous = at;
  }
}

void Setting::InitVolume() {
  // Setting a slider can run its callback, which leads back to SetBGMVolume with the value just
  // read.
  if (auto* s = bgmVolume.get()) s->set_value(MainManager::BGMVolume());
  if (auto* s = seVolume.get()) s->set_value(MainManager::SEVolume());
}

void Setting::InitChangeDeviceCodeText() {
  if (auto* l = deviceChangeCodeTitleLabel.get())
    l->set_text(LocalizationCustom::Get("243", Slot::Normal));
  if (auto* l = deviceChangeCodeDesLabel.get())
    l->set_text(LocalizationCustom::Get("244", Slot::Normal));
}

// The texts and pictures of the body language that the window fills
// itself; run again after a language change so that they follow at once.
void Setting::FillLanguageTexts() {
  Caption(buttonLanguageLabel, "Sprite40");
  Caption(pushNotificationLabel, "Sprite41");
  Caption(babyNotificationLabel, "Sprite42");
  Caption(nameInputLabel, "Sprite43");
  Caption(lifeNotificationLabel, "Sprite44");
  Caption(languageLabel, "Sprite45");
  Caption(catNameLabel, "Sprite46");
  Caption(helpLabel, "Sprite47");
  Caption(privacyPolicyLabel, "Sprite50");
  Caption(desLabel, "Sprite51");
  // Comes after the captions, so that it works on the sprites just named.
  PixelPerfect(lifeNotificationLabel);
  PixelPerfect(babyNotificationLabel);
  PixelPerfect(pushNotificationLabel);
  InitChangeDeviceCodeText();
}

// ---- every frame

void Setting::Update() {
  MuteButtonSpriteUpdate();
  MuteSEButtonSpriteUpdate();
  LifeNotificationSpriteUpdate();
  BabyNotificationSpriteUpdate();
  PushNotificationSpriteUpdate();
  TrainingNotificationSpriteUpdate();
  NameDispSpriteUpdate();
  // These two run even while settingLogoFade is set; the marks above hold still then.
  UpdateContactID();
  UpdateFavoriteAnimal();
}

void Setting::MuteButtonSpriteUpdate() {
  if (settingLogoFade) return;
  // The flag says muted and the mark says sounding, hence the negation. Without a record the mark
  // keeps its last state.
  if (const auto* r = Record()) Show(SoundCheckSprite, !r->muteFlag);
}

void Setting::MuteSEButtonSpriteUpdate() {
  if (settingLogoFade) return;
  if (const auto* r = Record()) Show(SECheckSprite, !r->muteSEFlag);
}

void Setting::LifeNotificationSpriteUpdate() {
  if (settingLogoFade) return;
  // Here true means the notice is off, the reverse of the baby and push flags below, so the
  // negation belongs to this one and not to them.
  if (const auto* r = Record()) Show(lifeNotificationCheckSprite, !r->notificationFlag);
}

void Setting::BabyNotificationSpriteUpdate() {
  if (settingLogoFade) return;
  if (const auto* r = Record()) Show(babyNotificationCheckSprite, r->babyNotificationFlag);
}

void Setting::PushNotificationSpriteUpdate() {
  if (settingLogoFade) return;
  if (const auto* r = Record()) Show(pushNotificationCheckSprite, r->pushNotificationFlag);
}

void Setting::TrainingNotificationSpriteUpdate() {
  if (settingLogoFade) return;
  if (const auto* r = Record()) Show(TrainingNotificationCheckSprite, !r->trainingNotificationFlag);
}

void Setting::NameDispSpriteUpdate() {
  if (settingLogoFade) return;
  Show(nameDispCheckSprite, SettingNameDispFlag());
}

void Setting::LanguageSpriteUpdate() {
  if (settingLogoFade) return;
  LanguageMarks(Slot::Normal, {&LanguageJpCheckSprite, &LanguageEnCheckSprite,
                               &LanguageCnCheckSprite, &LanguageTwCheckSprite});
}

void Setting::ButtonLanguageSpriteUpdate() {
  if (settingLogoFade) return;
  LanguageMarks(Slot::Button, {&ButtonLanguageJpCheckSprite, &ButtonLanguageEnCheckSprite,
                               &ButtonLanguageCnCheckSprite, &ButtonLanguageTwCheckSprite});
}

void Setting::CageStartSpriteUpdate() {
  // Exactly one mark of the pair is to be lit, so if either is missing neither is touched.
  if (settingLogoFade || !cageStartCheckSprite || !stageSelectStartCheckSprite) return;
  const bool cage = Harvest(Notice::StageClearAfterCage);
  Show(cageStartCheckSprite, cage);
  Show(stageSelectStartCheckSprite, !cage);
}

void Setting::HarvestNotificationSpriteUpdate() {
  if (settingLogoFade) return;
  int type = 1;
  // An absent entry uses up no type value.
  for (const auto& mark : harvestNotificationCheckSpriteList) {
    if (!mark) continue;
    Show(mark, Harvest(static_cast<Notice>(type)));
    // Present marks get 1, 2, 4, 8 in turn. In a list of empty, first, second, the first mark
    // stands for 1 and the second for 2.
    type *= 2;
  }
}

void Setting::UpdateContactID() {
  if (auto* l = contactIDLabel.get()) {
    const auto* r = Record();
    l->set_text(r ? r->resisteredId.value_or("") : "");
  }
  // Looked up each frame, so a new button language reaches these two captions without
  // SetButtonLanguage refilling them.
  if (auto* l = contactButtonLabel.get()) l->set_text(LocalizationCustom::Get("81", Slot::Button));
  if (auto* l = inputButtonLabel.get()) l->set_text(LocalizationCustom::Get("79", Slot::Button));
}

void Setting::UpdateFavoriteAnimal() {
  auto* icon = favoriteIcon.get();
  const auto* r = Record();
  if (icon && r) icon->set_spriteName("chara_" + std::to_string(r->favoriteAnimalId) + "_1");
}

// ---- operations

void Setting::Open() {
  if (MessageWindow* w = window.get()) w->openFlag(true);
}

void Setting::Close() {
  if (MessageWindow* w = window.get()) w->openFlag(false);
}

void Setting::ToggleMute() {
  SaveData::Data* r = Record();
  if (!r) return;
  // The flag is flipped and the mark redrawn before the music source is looked up, so the choice
  // is kept even when no music is set.
  r->muteFlag = !r->muteFlag;
  MuteButtonSpriteUpdate();
  MainManager* manager = MainManager::instance();
  engine::AudioSource* bgm = manager ? manager->bgm.get() : nullptr;
  if (!bgm) return;
  if (r->muteFlag)
    bgm->Stop();
  else
    bgm->Play();
}

void Setting::ToggleMuteSE() {
  SaveData::Data* r = Record();
  if (!r) return;
  r->muteSEFlag = !r->muteSEFlag;
  MuteSEButtonSpriteUpdate();
  // Muting cuts off the sounds in progress; unmuting restarts none.
  if (r->muteSEFlag)
    if (MainManager* manager = MainManager::instance()) manager->StopSoundAll();
}

void Setting::ToggleNotification() {
  if (SaveData::Data* r = Record()) r->notificationFlag = !r->notificationFlag;
  LifeNotificationSpriteUpdate();
}

void Setting::ToggleBabyNotification() {
  if (SaveData::Data* r = Record()) r->babyNotificationFlag = !r->babyNotificationFlag;
  BabyNotificationSpriteUpdate();
}

void Setting::TogglePushNotification() {
  if (SaveData::Data* r = Record()) r->pushNotificationFlag = !r->pushNotificationFlag;
  PushNotificationSpriteUpdate();
}

void Setting::ToggleTrainingNotification() {
  if (SaveData::Data* r = Record()) r->trainingNotificationFlag = !r->trainingNotificationFlag;
  TrainingNotificationSpriteUpdate();
}

void Setting::ToggleNameDisp() {
  set_SettingNameDispFlag(!SettingNameDispFlag());
  NameDispSpriteUpdate();
}

void Setting::SetNormalLanguage(const std::string& language) {
  // The language is stored first, since the marks and captions below read it back.
  LocalizationCustom::SetLanguage(language, Slot::Normal);
  LanguageSpriteUpdate();
  FillLanguageTexts();
}

void Setting::SetButtonLanguage(const std::string& language) {
  LocalizationCustom::SetLanguage(language, Slot::Button);
  ButtonLanguageSpriteUpdate();
}

void Setting::SetBGMVolume() {
  MainManager* manager = MainManager::instance();
  // The callback passes no value, so it is taken from the slider that is current; with no current
  // slider nothing changes.
  if (manager && engine::ui::Slider::current)
    manager->SetBGMVolume(engine::ui::Slider::current->value());
}

void Setting::SetSEVolume() {
  MainManager* manager = MainManager::instance();
  if (manager && engine::ui::Slider::current)
    manager->SetSEVolume(engine::ui::Slider::current->value());
}

void Setting::CageStart() {
  SetHarvest(Notice::StageClearAfterCage, true);
  CageStartSpriteUpdate();
}

void Setting::StageSelectStart() {
  SetHarvest(Notice::StageClearAfterCage, false);
  CageStartSpriteUpdate();
}

void Setting::SetHarvestNotification(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "x" and an empty text fail to parse, "4x" stops before its
  // end, and a number too large for int sets ec. The stored choice then stays as it was.
  if (ec != std::errc() || end != text.data() + text.size()) {
    Debug::LogWarning("settings: harvest notice type \"" + text + "\" is not a number");
    return;
  }
  const auto type = static_cast<Notice>(value);
  // Writes the opposite of the present state, so the same text given twice restores the first
  // state.
  SetHarvest(type, !Harvest(type));
  HarvestNotificationSpriteUpdate();
}

void Setting::OpenNameInputWindow() {
  if (NameInputWindow* dialog = nameInputWindow.get()) dialog->Open();
}

void Setting::OpenCommentInputWindow() {
  static const engine::MessageName kOpen("Open");
  if (auto* editor = commnetInputWindow.get()) editor->SendMessage(kOpen);
}

void Setting::OpenPlivacyPolicy() {
  if (auto opened = platform::LinkOpener::Open(PrivacyPolicyURL()); !opened)
    Debug::LogWarning("privacy policy: " + opened.error);
}

const engine::MethodTable* Setting::GetMethods() const {
  using S = Setting;
  // Callbacks find the operations by these strings: a button bound to "ToggleMute" needs the entry
  // of that name, so changing a string cuts off whatever is bound to the old one. The table is
  // built once, on the first call, and extends that of Behaviour.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Open", &S::Open),
          engine::Method("Close", &S::Close),
          engine::Method("ToggleMute", &S::ToggleMute),
          engine::Method("ToggleMuteSE", &S::ToggleMuteSE),
          engine::Method("ToggleNotification", &S::ToggleNotification),
          engine::Method("ToggleBabyNotification", &S::ToggleBabyNotification),
          engine::Method("TogglePushNotification", &S::TogglePushNotification),
          engine::Method("ToggleTrainingNotification", &S::ToggleTrainingNotification),
          engine::Method("ToggleNameDisp", &S::ToggleNameDisp),
          engine::Method("SetNormalLanguage", &S::SetNormalLanguage),
          engine::Method("SetButtonLanguage", &S::SetButtonLanguage),
          engine::Method("InitLanguage", &S::InitLanguage),
          engine::Method("InitButtonLanguage", &S::InitButtonLanguage),
          engine::Method("SetBGMVolume", &S::SetBGMVolume),
          engine::Method("SetSEVolume", &S::SetSEVolume),
          engine::Method("CageStart", &S::CageStart),
          engine::Method("StageSelectStart", &S::StageSelectStart),
          engine::Method("SetHarvestNotification", &S::SetHarvestNotification),
          engine::Method("OpenNameInputWindow", &S::OpenNameInputWindow),
          engine::Method("OpenCommentInputWindow", &S::OpenCommentInputWindow),
          engine::Method("OpenPlivacyPolicy", &S::OpenPlivacyPolicy),
      });
  return &table;
}
