/*
 * Builds the dialogs of the house screen in code: naming, settings, news, contact, review and the
 * gear menu that opens three of them. Each builder makes a window, fills its body with widgets,
 * hands those to the component that runs the dialog, and wires the buttons to methods by name.
 * AddCageDialogs calls the builders in order, because the settings need the naming window and the
 * gear needs the settings, news and contact windows. Positions are local to the parent, and depths
 * are offsets from the window's own depth constant.
 */
#include "shell/cage_dialogs.h"

#include <array>
#include <string>
#include <tuple>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/contact_manager.h"
#include "shell/dialog_widgets.h"
#include "shell/gear_setting.h"
#include "shell/name_input_window.h"
#include "shell/news_manager.h"
#include "shell/review_window.h"
#include "shell/setting.h"
#include "shell/town_entrances.h"
#include "shell/ui_localize_custom.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Callback;
namespace dw = dialog_widgets;

constexpr Color kMarkColor{0.3f, 0.65f, 0.3f, 1};
constexpr Color kRowColor{0.45f, 0.6f, 0.75f, 1};

// Window depths: later dialogs draw over the ones that open them.
constexpr int kSettingDepth = 200, kNewsDepth = 220, kContactDepth = 250, kReviewDepth = 260,
              kNameDepth = 300;
using Slot = LocalizationCustom::LocalizeType;
constexpr int kContactTextWidth = 360;  // the contact frame's 400 less its margins
// The four language buttons of a row, beside its caption, each captioned
// with its language's name in the screen's language.
constexpr int kLanguageWidth = 76, kLanguageFont = 13;
constexpr float kLanguageStep = 77, kLanguageLeft = -62;

// The method is a plain string, so the compiler doesn't check that the target has it; a renamed
// method must be changed here too. The button must carry a Button component, as the lookup isn't
// tested. Calls add up: a second OnClick on the same button adds a call and keeps the first.
void OnClick(GameObject* button, GameObject* target, const char* method, engine::Value arg = {}) {
  button->GetComponent<engine::ui::Button>()->onClick.push_back(Callback(target, method, arg));
}

// Places the object relative to its parent and returns it, so that a build, a caption and a
// position can be nested in one expression.
GameObject* At(GameObject* go, float x, float y) {
  go->transform().set_localPosition({x, y, 0});
  return go;
}

// A label that shows the localised text of `key` and follows the language.
void Localized(engine::ui::Label* label, const char* key, Slot slot) {
  UILocalizeCustom::Bind(label->gameObject(), key, slot);
}

// A button whose caption is the localised text of `key` in the button slot.
GameObject* Captioned(GameObject* button, const char* key) {
  // The button must already have a label somewhere below it, since the result is used untested.
  Localized(button->GetComponentInChildren<engine::ui::Label>(true), key, Slot::Button);
  return button;
}

// A label whose lines break at `width`.
engine::ui::Label* Wrapped(engine::ui::Label* label, int width) {
  // Only the width is fixed here; the label keeps the height it came with.
  label->overflowMethod = engine::ui::Label::Overflow::ClampContent;
  label->SetDimensions(width, label->height());
  return label;
}

// A check mark beside a row's caption.
engine::ui::SpriteWidget* Mark(GameObject* parent, const std::string& name, float x, float y,
                               int depth) {
  auto* mark = dw::Sprite(parent, name, "Sprite/Setting/setting_check", 28, 28, depth);
  mark->color = kMarkColor;
  At(mark->gameObject(), x, y);
  return mark;
}

// The dialog component sits on the outer object and the MessageWindow is kept beside it in
// dialog->window. That is why the random and OK clicks go to `go`, while Cancel goes to the
// window's own object.
NameInputWindow* BuildNameInputWindow(GameObject* ui) {
  GameObject* go = engine::ui::CreateChild(ui, "NameInputWindow");
  auto* dialog = go->AddComponent<NameInputWindow>();
  MessageWindow* window = dw::Window(go, "NameWindow", 380, 300, kNameDepth);
  dialog->window = window;
  dialog->titleText = window->titleLabel;
  GameObject* body = window->window.get();
  GameObject* row = At(engine::ui::CreateChild(body, "NameRow"), 0, 80);
  auto* field = engine::ui::SolidBox(row, "InputName", Color::white(), 300, 50);
  // The box is three above the window's depth and its text four, so the text is drawn over the
  // box. The other windows use the same offsets.
  field->depth = kNameDepth + 3;
  engine::ui::FitCollider(field);
  engine::ui::Label* text = dw::Text(field->gameObject(), "Text", "", 22, kNameDepth + 4);
  auto* input = field->gameObject()->AddComponent<engine::ui::TextInput>();
  input->label = text;
  input->characterLimit = 10;
  auto* check = field->gameObject()->AddComponent<UIInputCheckIllegal>();
  // The checking component sits on the field itself, so the callback is aimed at the field's
  // object and not at the dialog; it runs when the input reports a change.
  input->onChange.push_back(Callback(check->gameObject(), "CheckIllegal"));
  dialog->inputName = input;
  dialog->nameObject = row;
  dialog->iconObject =
      At(dw::Sprite(body, "FavoriteIcon", "chara_1_1", 60, 60, kNameDepth + 3)->gameObject(), -140,
         10);
  dialog->favoriteIcon = dialog->iconObject->GetComponent<engine::ui::SpriteWidget>();
  GameObject* random =
      At(Captioned(dw::Button(body, "RandomButton", "", 120, 44, kNameDepth + 3), "DialogRandom"),
         0, -48);  // under the name row, which sits at 0 while the random button shows
  OnClick(random, go, "ClickRandom");
  dialog->randomObject = random;
  GameObject* ok = At(
      Captioned(dw::Button(body, "OkButton", "", 120, 50, kNameDepth + 3), "DialogOk"), -70, -100);
  OnClick(ok, go, "SaveUserName");
  GameObject* cancel =
      At(Captioned(dw::Button(body, "CancelButton", "", 120, 50, kNameDepth + 3), "DialogCancel"),
         70, -100);
  // Cancel closes the window directly, without passing through SaveUserName.
  OnClick(cancel, window->gameObject(), "Close");
  return dialog;
}

// One row of the settings window: a caption sprite named after its key, a
// switch button, and its check mark.
struct SettingRow {
  GameObject* col;
  engine::ui::SpriteWidget* caption;
  GameObject* button;
  engine::ui::SpriteWidget* mark;
};

// The click goes to settingObject, which must hold the component with `method`. The row isn't
// entered in the settings' list here; the caller does that, and also hands on the caption and the
// mark it wants to keep.
SettingRow AddRow(GameObject* body, const std::string& name, float y, GameObject* settingObject,
                  const char* method, int buttonWidth = 60) {
  GameObject* col = At(engine::ui::CreateChild(body, name), 0, y);
  auto* caption = dw::Sprite(col, name + "Caption", "", 200, 34, kSettingDepth + 3);
  At(caption->gameObject(), -80, 0);
  GameObject* button = At(
      dw::Button(col, name + "Button", "", buttonWidth, 34, kSettingDepth + 3, kRowColor), 110, 0);
  OnClick(button, settingObject, method);
  // Same x as the button and two depths above it, so the mark lies on the switch.
  engine::ui::SpriteWidget* mark = Mark(col, name + "Check", 110, 0, kSettingDepth + 5);
  return {col, caption, button, mark};
}

// Rows are laid out from the top by a running y and entered in contentsList in the same order.
// Each part that Setting has to change later, such as a caption, a mark or a slider, is stored in
// one of its fields as it is made.
Setting* BuildSettingWindow(GameObject* ui, NameInputWindow* nameInput) {
  GameObject* go = engine::ui::CreateChild(ui, "Setting");
  auto* setting = go->AddComponent<Setting>();
  MessageWindow* window = dw::Window(go, "SettingWindow", 430, 720, kSettingDepth);
  Localized(window->titleLabel.get(), "DialogSettings", Slot::Normal);
  setting->window = window;
  setting->nameInputWindow = nameInput;
  GameObject* body = window->window.get();
  // Builds a row and enters it at the end of contentsList, so right after the call
  // contentsList.back() is that row.
  auto row = [&](const std::string& name, float y, const char* method, int buttonWidth = 60) {
    SettingRow r = AddRow(body, name, y, go, method, buttonWidth);
    setting->contentsList.push_back({r.col});
    return r;
  };
  // Sixteen rows, 38 apart, run from 300 down to 300 - 15 * 38 = -270. One more would land at
  // -308, on top of the close button, which is 44 high around -320 and so reaches up to -298.
  float y = 300;
  constexpr float kStep = 38;
  SettingRow music = row("Music", y, "ToggleMute");
  music.caption->set_spriteName("Sprite/Setting/setting_music");
  setting->SoundCheckSprite = music.mark;
  // y is lowered before the row is placed, so Effects sits at 300 - 38 = 262. A row inserted
  // anywhere moves those after it down by one step.
  SettingRow effects = row("Effects", y -= kStep, "ToggleMuteSE");
  effects.caption->set_spriteName("Sprite/Setting/setting_se");
  setting->seLabel = effects.caption;
  setting->SECheckSprite = effects.mark;
  // Both volume rows come from one body: each tuple carries the address of the Setting field that
  // receives the finished slider, and the method that its changes call.
  for (auto [name, slider, method] :
       {std::tuple{"MusicVolume", &setting->bgmVolume, "SetBGMVolume"},
        std::tuple{"EffectVolume", &setting->seVolume, "SetSEVolume"}}) {
    GameObject* col = At(engine::ui::CreateChild(body, name), 0, y -= kStep);
    setting->contentsList.push_back({col});
    auto* track = engine::ui::SolidBox(col, "Track", {0.75f, 0.7f, 0.6f, 1}, 260, 16);
    track->depth = kSettingDepth + 3;
    engine::ui::FitCollider(track);
    auto* fill = engine::ui::SolidBox(track->gameObject(), "Fill", kRowColor, 260, 16);
    fill->depth = kSettingDepth + 4;
    // With the pivot on the left and x at -130, half of the track's 260, the fill starts at the
    // track's left end and can shrink towards it.
    fill->pivot = engine::ui::Pivot::Left;
    At(fill->gameObject(), -130, 0);
    // The slider is put on the track and not on the fill, because the track keeps its full width
    // whatever the fill shows.
    auto* s = track->gameObject()->AddComponent<engine::ui::Slider>();
    s->foregroundWidget = fill;
    s->onChange.push_back(Callback(go, method));
    *slider = s;
  }
  SettingRow life = row("LifeNotice", y -= kStep, "ToggleNotification");
  setting->lifeNotificationLabel = life.caption;
  setting->lifeNotificationCheckSprite = life.mark;
  SettingRow baby = row("BabyNotice", y -= kStep, "ToggleBabyNotification");
  setting->babyNotificationLabel = baby.caption;
  setting->babyNotificationCheckSprite = baby.mark;
  SettingRow push = row("PushNotice", y -= kStep, "TogglePushNotification");
  setting->pushNotificationLabel = push.caption;
  setting->pushNotificationCheckSprite = push.mark;
  SettingRow names = row("NameDisp", y -= kStep, "ToggleNameDisp");
  names.caption->set_spriteName("Sprite/Setting/setting_name_disp");
  setting->nameDispCheckSprite = names.mark;
  // Flags the row entered last, so this must stay directly behind the NameDisp row; a row made in
  // between would take the flag instead.
  setting->contentsList.back().catOnly = true;

  // The after-clear choice, from the first cleared stage on.
  GameObject* after = At(engine::ui::CreateChild(body, "AfterClear"), 0, y -= kStep);
  setting->contentsList.push_back({after});
  setting->contentsList.back().stageOneClear = true;
  OnClick(At(Captioned(dw::Button(after, "CageStart", "", 110, 34, kSettingDepth + 3, kRowColor),
                       "DialogHouse"),
             -70, 0),
          go, "CageStart");
  OnClick(
      At(Captioned(dw::Button(after, "StageSelectStart", "", 110, 34, kSettingDepth + 3, kRowColor),
                   "DialogStages"),
         70, 0),
      go, "StageSelectStart");
  // Each mark is centred on its button's left edge: the buttons are 110 wide around -70 and 70,
  // which gives -70 - 55 = -125 and 70 - 55 = 15.
  setting->cageStartCheckSprite = Mark(after, "CageStartCheck", -125, 0, kSettingDepth + 5);
  setting->stageSelectStartCheckSprite = Mark(after, "StageSelectCheck", 15, 0, kSettingDepth + 5);

  // The four harvest notices.
  GameObject* harvest = At(engine::ui::CreateChild(body, "HarvestNotices"), 0, y -= kStep);
  setting->contentsList.push_back({harvest});
  setting->contentsList.back().catOnly = true;
  // Kitchen 1, finished meal 2, new guest 4, wheel 8.
  const char* harvestKeys[] = {"DialogHarvestKitchen", "DialogHarvestFinishEat",
                               "DialogHarvestNewGuest", "DialogHarvestRoulette"};
  // Each index stands for one bit: i = 2 gives type 4 and x = -150 + 200 = 50. The buttons are 90
  // wide at steps of 100, which leaves gaps of 10. harvestKeys has four entries, so
  // NotificationMax must not go above 4 without more keys.
  for (int i = 0; i < Setting::NotificationMax; ++i) {
    const int type = 1 << i;
    const float x = -150 + 100.0f * i;
    GameObject* button = At(Captioned(dw::Button(harvest, "Harvest" + std::to_string(type), "", 90,
                                                 34, kSettingDepth + 3, kRowColor),
                                      harvestKeys[i]),
                            x, 0);
    // Five characters fit beside the check mark at the button's left end
    // (the mark 22 wide from its edge, the caption in the 66 right of it).
    auto* caption = button->GetComponentInChildren<engine::ui::Label>(true);
    caption->fontSize = 12;
    // The mark covers -44 to -22 of the button, so the caption gets -22 to 44, whose middle is 11.
    At(caption->gameObject(), 11, 0);
    // The bit goes over as decimal text, "4" for the third button, so SetHarvestNotification has
    // to take a string.
    OnClick(button, go, "SetHarvestNotification", engine::Value(std::to_string(type)));
    engine::ui::SpriteWidget* mark =
        Mark(harvest, "HarvestCheck" + std::to_string(type), x - 33, 0, kSettingDepth + 5);
    mark->SetDimensions(22, 22);
    // The list is filled in bit order: entry i is the mark of type 1 << i.
    setting->harvestNotificationCheckSpriteList.push_back(mark);
  }

  // Body and button languages.
  const char* languages[] = {"Japanese", "English", "Chinese", "Taiwan"};
  // The languages, short names, caption keys and the marks of each row go by one index: 1 is
  // English, EN, its caption key and the En mark. A new or moved language has to change in all of
  // them, and in the loop's bound of 4.
  const char* shortNames[] = {"JP", "EN", "CN", "TW"};  // object names
  const char* captions[] = {"SettingLanguageJapanese", "SettingLanguageEnglish",
                            "SettingLanguageChinese", "SettingLanguageTaiwan"};
  // Describes one row of language buttons. The marks and the caption are addresses of fields in
  // Setting, so the loop below can fill those fields directly and treat both rows alike.
  struct LanguageRow {
    const char* name;
    const char* method;
    std::array<engine::Ref<engine::ui::SpriteWidget>*, 4> marks;
    engine::Ref<engine::ui::SpriteWidget>* caption;
  } languageRows[] = {
      {"Language",
       "SetNormalLanguage",
       {&setting->LanguageJpCheckSprite, &setting->LanguageEnCheckSprite,
        &setting->LanguageCnCheckSprite, &setting->LanguageTwCheckSprite},
       &setting->languageLabel},
      {"ButtonLanguage",
       "SetButtonLanguage",
       {&setting->ButtonLanguageJpCheckSprite, &setting->ButtonLanguageEnCheckSprite,
        &setting->ButtonLanguageCnCheckSprite, &setting->ButtonLanguageTwCheckSprite},
       &setting->buttonLanguageLabel},
  };
  for (const LanguageRow& l : languageRows) {
    GameObject* col = At(engine::ui::CreateChild(body, l.name), 0, y -= kStep);
    setting->contentsList.push_back({col});
    *l.caption = dw::Sprite(col, std::string(l.name) + "Caption", "", 100, 34, kSettingDepth + 3);
    // The caption is 100 wide around -155, so it ends at -105, just left of the first button's
    // edge at -100.
    At((*l.caption)->gameObject(), -155, 0);
    for (int i = 0; i < 4; ++i) {
      // The centres come to -62, 15, 92 and 169. With a width of 76 the buttons stand 1 apart, and
      // the last ends at 207, inside the window's half width of 215. A mark goes 30 right of the
      // centre, so the first is at -32.
      const float x = kLanguageLeft + kLanguageStep * i;
      GameObject* button = Captioned(dw::Button(col, std::string(l.name) + shortNames[i], "",
                                                kLanguageWidth, 34, kSettingDepth + 3, kRowColor),
                                     captions[i]);
      button->GetComponentInChildren<engine::ui::Label>(true)->fontSize = kLanguageFont;
      // The argument is the full language name, such as English; the short form is used just for
      // the object names.
      OnClick(At(button, x, 0), go, l.method, engine::Value(std::string(languages[i])));
      // A small mark on the button's top right corner, clear of its caption.
      *l.marks[i] = Mark(col, std::string(l.name) + "Check" + shortNames[i],
                         x + kLanguageWidth / 2 - 8, 12, kSettingDepth + 5);
      (*l.marks[i])->SetDimensions(20, 20);
    }
  }

  // The naming, comment, contact id and privacy rows.
  SettingRow name = row("NameInput", y -= kStep, "OpenNameInputWindow", 80);
  setting->nameInputLabel = name.caption;
  // AddRow makes a mark for every row; this one is hidden and not handed to Setting.
  name.mark->gameObject()->SetActive(false);
  // No switch here: the row's button opens the naming window, and says so.
  Captioned(name.button, "DialogOpen");
  GameObject* contact = At(engine::ui::CreateChild(body, "ContactID"), 0, y -= kStep);
  setting->contentsList.push_back({contact});
  setting->desLabel =
      At(dw::Sprite(contact, "DesCaption", "", 120, 34, kSettingDepth + 3)->gameObject(), -145, 0)
          ->GetComponent<engine::ui::SpriteWidget>();
  setting->contactIDLabel =
      At(dw::Text(contact, "ContactIDLabel", "", 20, kSettingDepth + 3)->gameObject(), -20, 0)
          ->GetComponent<engine::ui::Label>();
  GameObject* input = At(dw::Button(contact, "InputButton", "", 90, 34, kSettingDepth + 3), 95, 0);
  OnClick(input, go, "OpenCommentInputWindow");
  // Takes the label as the button's first child, so this depends on the order in which dw::Button
  // makes its children.
  setting->inputButtonLabel =
      input->transform().GetChild(0)->gameObject()->GetComponent<engine::ui::Label>();
  GameObject* privacy = At(engine::ui::CreateChild(body, "PrivacyPolicy"), 0, y -= kStep);
  setting->contentsList.push_back({privacy});
  setting->privacyPolicyLabel =
      dw::Sprite(privacy, "PrivacyCaption", "", 200, 34, kSettingDepth + 3);
  At(setting->privacyPolicyLabel->gameObject(), -80, 0);
  OnClick(
      At(Captioned(dw::Button(privacy, "PrivacyButton", "", 80, 34, kSettingDepth + 3, kRowColor),
                   "DialogOpen"),
         120, 0),
      go, "OpenPlivacyPolicy");
  GameObject* change = At(engine::ui::CreateChild(body, "DeviceChangeCode"), 0, y -= kStep);
  setting->contentsList.push_back({change});
  setting->deviceChangeCodeTitleLabel = dw::Text(change, "Title", "", 20, kSettingDepth + 3);
  setting->deviceChangeCodeDesLabel = dw::Text(change, "Des", "", 14, kSettingDepth + 3);
  // Sits 20 below the title, which puts it at -290 in the window, the lowest text above the close
  // button.
  At(setting->deviceChangeCodeDesLabel->gameObject(), 0, -20);

  OnClick(
      At(Captioned(dw::Button(body, "CloseButton", "", 140, 44, kSettingDepth + 3), "15"), 0, -320),
      go, "Close");
  return setting;
}

// The manager has an object of its own under the UI and holds both windows, so the code that opens
// the news needs just the manager. The list window carries a row, a grid and the check box, and
// the detail window carries the text and pictures of one item.
NewsManager* BuildNewsWindows(GameObject* ui) {
  auto* news = GameObject::Create("NewsManager", &ui->transform())->AddComponent<NewsManager>();
  MessageWindow* list = dw::Window(ui, "NewsListWindow", 400, 560, kNewsDepth);
  Localized(list->titleLabel.get(), "DialogNews", Slot::Normal);
  // Twenty above the list, so an item opens over it. Widgets in this window therefore use
  // kNewsDepth + 23, three above their own window as elsewhere.
  MessageWindow* detail = dw::Window(ui, "NewsDetailWindow", 400, 560, kNewsDepth + 20);
  news->_listWindow = list;
  news->_detailWindow = detail;
  GameObject* listBody = list->window.get();
  GameObject* rows = At(engine::ui::CreateChild(listBody, "Grid"), 0, 200);
  auto* grid = rows->AddComponent<engine::ui::Grid>();
  grid->arrangement = engine::ui::Grid::Arrangement::Vertical;
  // Rows are 52 high in cells of 60, which leaves 8 between them.
  grid->cellHeight = 60;
  news->_uiGrid = grid;
  // One complete row is built under the grid, with its collider, button, title and both badges,
  // and is handed to the manager as _newsItembase.
  auto* row = engine::ui::SolidBox(rows, "NewsItem", Color::white(), 360, 52);
  row->depth = kNewsDepth + 3;
  engine::ui::FitCollider(row);
  row->gameObject()->AddComponent<engine::ui::Button>();
  auto* item = row->gameObject()->AddComponent<NewsItem>();
  item->_newsManager = news;
  item->_titleLabel = dw::Text(row->gameObject(), "Title", "", 20, kNewsDepth + 4);
  // The read and unread badges share one place at the row's right end, so they would overlap if
  // both were active.
  item->_readObject =
      At(dw::Sprite(row->gameObject(), "Read", "news_read", 40, 24, kNewsDepth + 4)->gameObject(),
         150, 0);
  item->_unreadObject =
      At(dw::Sprite(row->gameObject(), "Unread", "news_new", 40, 24, kNewsDepth + 4)->gameObject(),
         150, 0);
  // The click is aimed at the row's own object, where NewsItem sits, and NewsItem knows the
  // manager through _newsManager.
  OnClick(row->gameObject(), row->gameObject(), "Click");
  news->_newsItembase = item;
  engine::ui::Label* noNews = dw::Text(listBody, "NoNews", "", 22, kNewsDepth + 3);
  Localized(noNews, "NewsNone", Slot::Normal);
  news->_noNewsObject = noNews->gameObject();
  GameObject* check =
      At(Captioned(dw::Button(listBody, "AlwaysOpenBox", "", 260, 40, kNewsDepth + 3, kRowColor),
                   "NewsNotEveryTime"),
         0, -200);
  OnClick(check, news->gameObject(), "ClickCheckBox");
  // The mark is a child of the check box, so it moves and hides with it. The manager gets its
  // object and not the sprite.
  news->_checkMarkObject = Mark(check, "CheckMark", -110, 0, kNewsDepth + 5)->gameObject();
  OnClick(At(Captioned(dw::Button(listBody, "CloseButton", "", 140, 44, kNewsDepth + 3), "15"), 0,
             -250),
          list->gameObject(), "Close");

  GameObject* body = detail->window.get();
  // This title isn't bound to a text key as the list's title is; the manager receives the label
  // itself.
  news->_titleLabel = detail->titleLabel;
  news->_textLabel = At(dw::Text(body, "Text", "", 18, kNewsDepth + 23)->gameObject(), 0, -60)
                         ->GetComponent<engine::ui::Label>();
  news->_defaultImage =
      At(dw::Sprite(body, "DefaultImage", "news_default", 300, 160, kNewsDepth + 23)->gameObject(),
         0, 130);
  // The pictures are numbered from 1 but stored from 0, so _imageObjects[0] is news_image_1. They
  // lie in the same place as the default picture, so just one of the three should be active at a
  // time.
  for (int i = 1; i <= 2; ++i)
    news->_imageObjects.push_back(
        At(dw::Sprite(body, "Image" + std::to_string(i), "news_image_" + std::to_string(i), 300,
                      160, kNewsDepth + 23)
               ->gameObject(),
           0, 130));
  GameObject* update =
      At(Captioned(dw::Button(body, "UpdateButton", "", 140, 44, kNewsDepth + 23), "DialogUpdate"),
         -80, -230);
  OnClick(update, news->gameObject(), "OpenStore");
  news->_updateButton = update;
  OnClick(
      At(Captioned(dw::Button(body, "CloseButton", "", 140, 44, kNewsDepth + 23), "15"), 80, -230),
      detail->gameObject(), "Close");
  return news;
}

// Returns the window and not the ContactManager, because the gear menu's entry opens the window
// itself.
MessageWindow* BuildContactForm(GameObject* ui) {
  MessageWindow* window = dw::Window(ui, "ContactWindow", 400, 460, kContactDepth);
  Localized(window->titleLabel.get(), "81", Slot::Normal);
  GameObject* body = window->window.get();
  // The manager sits on the window's body, so OpenMailer is sent to the body while Close goes to
  // the window's object.
  auto* contact = body->AddComponent<ContactManager>();
  auto* popupBox = engine::ui::SolidBox(body, "Category", Color::white(), 300, 44);
  popupBox->depth = kContactDepth + 3;
  engine::ui::FitCollider(popupBox);
  At(popupBox->gameObject(), 0, 140);
  auto* popupLabel = dw::Text(popupBox->gameObject(), "Label", "", 20, kContactDepth + 4);
  auto* popup = popupBox->gameObject()->AddComponent<engine::ui::PopupList>();
  popup->textLabel = popupLabel;
  contact->popupList = popup;
  // The list and the manager share this one label: the list through textLabel, the manager through
  // its own field.
  contact->popupLabel = popupLabel;
  auto* gmailBox = engine::ui::SolidBox(body, "Gmail", Color::white(), 300, 44);
  gmailBox->depth = kContactDepth + 3;
  engine::ui::FitCollider(gmailBox);
  At(gmailBox->gameObject(), 0, 80);
  auto* gmailLabel = dw::Text(gmailBox->gameObject(), "Label", "", 18, kContactDepth + 4);
  auto* input = gmailBox->gameObject()->AddComponent<engine::ui::TextInput>();
  input->label = gmailLabel;
  contact->gmailInput = input;
  contact->gmailLabel = gmailLabel;
  // The texts break inside the frame whatever the language.
  contact->desLabel =
      Wrapped(At(dw::Text(body, "Description", "", 16, kContactDepth + 3)->gameObject(), 0, 10)
                  ->GetComponent<engine::ui::Label>(),
              kContactTextWidth);
  engine::ui::Label* error = Wrapped(
      At(dw::Text(body, "Error", "", 16, kContactDepth + 3, {0.8f, 0.1f, 0.1f, 1})->gameObject(), 0,
         -90)
          ->GetComponent<engine::ui::Label>(),
      kContactTextWidth);
  contact->errorLabel = error;
  // The tween starts the error text at 1.2 times its size. It is disabled here so that it doesn't
  // play while the form is being built; the manager holds it in errorTween.
  auto* tween = error->gameObject()->AddComponent<engine::ui::ScaleTweener>();
  tween->from = {1.2f, 1.2f, 1};
  tween->duration = 0.2f;
  tween->set_enabled(false);
  contact->errorTween = tween;
  GameObject* yes =
      At(Captioned(dw::Button(body, "SendButton", "", 140, 44, kContactDepth + 3), "contact_send"),
         -80, -170);
  OnClick(yes, body, "OpenMailer");
  // The manager gets the button's collider and not the button, so dw::Button has to put a
  // BoxCollider2D on the same object.
  contact->yesCollider = yes->GetComponent<engine::BoxCollider2D>();
  GameObject* close = At(
      Captioned(dw::Button(body, "CloseButton", "", 140, 44, kContactDepth + 3), "15"), 80, -170);
  OnClick(close, window->gameObject(), "Close");
  return window;
}

// The review component has an object of its own beside its window, and all three answers go to
// that object, not to the window.
ReviewWindow* BuildReviewWindow(GameObject* ui) {
  auto* review = GameObject::Create("ReviewWindow", &ui->transform())->AddComponent<ReviewWindow>();
  MessageWindow* window = dw::Window(ui, "ReviewMessageWindow", 380, 280, kReviewDepth);
  review->messageWindow = window;
  GameObject* body = window->window.get();
  review->message = dw::Text(body, "Message", "", 20, kReviewDepth + 3);
  // Each line holds the object name, the method it calls and the key of its caption, in that
  // order; the loop reads them as 0, 1 and 2.
  const char* buttons[][3] = {{"Review", "OpenURL", "DialogReview"},
                              {"Later", "Later", "DialogLater"},
                              {"No", "No", "DialogNo"}};
  // The centres are -120, 0 and 120, so buttons 100 wide stand 20 apart.
  for (int i = 0; i < 3; ++i)
    OnClick(
        At(Captioned(dw::Button(body, buttons[i][0], "", 100, 44, kReviewDepth + 3), buttons[i][2]),
           -120 + 120.0f * i, -90),
        review->gameObject(), buttons[i][1]);
  return review;
}

// The gear in the footer, between the stage button and the shop.
constexpr Vector3 kGearAt{95, -352, 0};
// Depths inside the gear's menu, which the scene lifts as one window: the
// filter dims the town under the entries.
constexpr int kGearFilterDepth = 40, kGearEntryDepth = 50;
// The entries open in a column over the gear, clear of the entrances' row
// above the footer (an entry is a picture with its caption under it).
constexpr float kFirstEntryY = 156, kEntryStep = 80;

// The gear button in the footer; its entries fan out above it. The entries
// and the filter live in "GearMenu", a window of their own over the town.
void BuildGearButton(GameObject* ui, Setting* setting, NewsManager* news, MessageWindow* contact) {
  // The menu's origin is the gear's position, so the entries' coordinates count from the gear and
  // move with kGearAt.
  GameObject* menu = At(engine::ui::CreateChild(ui, "GearMenu"), kGearAt.x, kGearAt.y);
  constexpr Color kDim{0, 0, 0, 0.25f};
  auto* filter = engine::ui::SolidBox(menu, "GearFillter", kDim, 2000, 2000);
  filter->depth = kGearFilterDepth;
  engine::ui::FitCollider(filter);
  // A finger on it leaves its shade as it is.
  auto* fold = filter->gameObject()->AddComponent<engine::ui::Button>();
  fold->hover = fold->pressed = kDim;
  // Undoes the menu's offset: 95 - 95 and -352 + 352 put the filter at the middle of the UI, with
  // 1000 to each side.
  At(filter->gameObject(), -kGearAt.x, -kGearAt.y);  // over the whole screen
  // Starts hidden, so it neither dims the town nor takes taps before the menu opens; the gear
  // holds it in fillter.
  filter->gameObject()->SetActive(false);

  // A clear box takes the taps; the gear picture on it turns as the menu opens.
  auto* box = engine::ui::SolidBox(ui, "GearButton", {1, 1, 1, 0}, 56, 56);
  box->depth = 50;
  engine::ui::FitCollider(box);
  auto* press = box->gameObject()->AddComponent<engine::ui::Button>();
  press->hover = press->pressed = box->color;  // the box stays clear
  GameObject* go = At(box->gameObject(), kGearAt.x, kGearAt.y);
  auto* gear = go->AddComponent<GearSetting>();
  gear->gearTime = 0.3f;
  gear->fillter = filter->gameObject();
  gear->gearSprite = dw::Sprite(go, "Gear", "Sprite/Setting/gear", 46, 46, 61);
  gear->gearSprite->transform().set_localEulerAngles({0, 0, 180});
  OnClick(go, go, "Open");
  // The filter makes the same call as the gear, so a tap beside the entries folds the menu.
  OnClick(filter->gameObject(), go, "Open");

  // One line for each dialog the menu opens. The target must be the object whose component has the
  // method: the setting and news components for the first two, the window itself for the contact
  // form.
  struct Entry {
    const char* name;
    const char* picture;
    const char* captionKey;
    GameObject* target;
    const char* method;
  } entries[] = {
      {"SettingButton", "btn_setting", "DialogSettings", setting->gameObject(), "Open"},
      {"NewsButton", "btn_news", "DialogNews", news->gameObject(), "Open"},
      {"ContactButton", "btn_contact", "81", contact->gameObject(), "Open"},
  };
  // All entries get the same two curves: one goes from 0 to 1 for the position, the other from
  // -0.5 to 0 for the width.
  const engine::tween::Curve rise({{0, 0, 0, 2}, {1, 1, 0, 0}});
  const engine::tween::Curve widen({{0, -0.5f, 0, 0}, {1, 0, 0, 0}});
  // The entries come out at 156, 236 and 316 above the gear, in the order of the table, so the
  // settings are nearest to it.
  float y = kFirstEntryY;
  for (const Entry& e : entries) {
    GameObject* button = town_entrances::PictureButton(menu, e.name, e.picture, e.captionKey,
                                                       {0, y, 0}, kGearEntryDepth);
    y += kEntryStep;
    OnClick(button, e.target, e.method);
    OnClick(button, go, "Open");  // folds the menu
    GearSetting::GearComponent entry;
    entry.target = button;
    entry.sprite = button->GetComponent<engine::ui::Widget>();
    // CaptionPlate and Caption are names that PictureButton has to give its children. The finds
    // aren't tested, so renaming either child means changing it here as well.
    entry.spriteSub =
        button->transform().Find("CaptionPlate")->gameObject()->GetComponent<engine::ui::Widget>();
    entry.label =
        button->transform().Find("Caption")->gameObject()->GetComponent<engine::ui::Label>();
    entry.posCurve = rise;
    entry.sclXCurve = widen;
    gear->gearComponentList.push_back(entry);
  }
}

}  // namespace

// Returns the review window because no button built here opens it; the others are reached from the
// gear, the naming window by way of the settings.
ReviewWindow* AddCageDialogs(GameObject* ui) {
  NameInputWindow* name = BuildNameInputWindow(ui);
  Setting* setting = BuildSettingWindow(ui, name);
  NewsManager* news = BuildNewsWindows(ui);
  MessageWindow* contact = BuildContactForm(ui);
  ReviewWindow* review = BuildReviewWindow(ui);
  BuildGearButton(ui, setting, news, contact);
  return review;
}
