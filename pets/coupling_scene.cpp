/*
 * Puts together the pairing window, the pet list's pairing controls and the footer mark as game
 * objects, and stores the parts in the fields the window or the list later drives. Build sets
 * messageWindow before it adds the outcome, since the finish button there aims at it. Taps are
 * wired by method name, so the target's method table has to list that name. Many parts that belong
 * to a later state start inactive and are turned on when that state comes.
 */
#include "pets/coupling_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "pets/cat_select_window.h"
#include "pets/coupling_check_window.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "town/order_board_scene.h"

namespace coupling_scene {

namespace {

using dialog_widgets::Sprite;
using dialog_widgets::Text;
using engine::GameObject;
using engine::Vector3;
// Offsets from this stack the window: plain labels at 3, tap buttons at 4, the filter at 5, then
// heart, figures and outcome texts at 6 to 8.
constexpr int kDepth = 140;
constexpr int kChoices = 4;

std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}
GameObject* At(GameObject* go, Vector3 at) {
  go->transform().set_localPosition(at);
  return go;
}
GameObject* Node(GameObject* parent, const std::string& name, Vector3 at = {}) {
  return At(engine::ui::CreateChild(parent, name), at);
}
// A pet figure in icon mode.
CatManager* Pet(GameObject* parent, const std::string& name, Vector3 at, int size, int depth) {
  GameObject* go = Node(parent, name, at);
  auto* pet = go->AddComponent<CatManager>();
  pet->catSpriteUI = Sprite(go, "Icon", "", size, size, depth);
  pet->iconFlag = true;
  pet->catDefaultScaleX = float(size);
  return pet;
}
engine::ui::Label* TextAt(GameObject* parent, const std::string& name, Vector3 at, int size,
                          int depth) {
  engine::ui::Label* l = Text(parent, name, "", size, depth);
  l->transform().set_localPosition(at);
  return l;
}
// An empty `arg` makes a callback without an argument, so a method that takes text needs a
// non-empty one.
GameObject* Tap(GameObject* parent, const std::string& name, const std::string& caption, Vector3 at,
                GameObject* target, const char* method, const std::string& arg = "", int w = 130) {
  GameObject* b = At(dialog_widgets::Button(parent, name, caption, w, 48, kDepth + 4), at);
  if (auto* button = b->GetComponent<engine::ui::Button>())
    button->onClick.push_back(arg.empty() ? engine::ui::Callback(target, method)
                                          : engine::ui::Callback(target, method, arg));
  return b;
}

// The list's pairing parts: the baby button, the pair's two places and the
// button that opens the pairing window with the pair.
void AddListParts(CatSelectWindow* list) {
  // A list without its window gets no pairing parts, and its fields stay unset.
  GameObject* body = list->catSelectWindow ? list->catSelectWindow->window.get() : nullptr;
  if (!body) return;
  GameObject* self = list->gameObject();
  // In the title bar's right corner, inside the frame and clear of the title.
  list->babyButton =
      Tap(body, "BabyButton", Caption("PairingBaby"), {135, 240, 0}, self, "OpenCoupling", "", 100);
  // Takes the same place as the baby button, so the two must not be active together; this one
  // starts inactive.
  list->babyBackButton =
      Tap(body, "BabyBackButton", Caption("PairingBack"), {135, 240, 0}, self, "Open", "", 100);
  list->babyBackButton->SetActive(false);
  GameObject* info = Node(body, "CouplingInfo", {0, 160, 0});
  list->couplingInfo = info;
  const std::pair<float, bool> sides[] = {{-90, true}, {90, false}};
  for (auto [x, left] : sides) {
    GameObject* place = Node(info, left ? "CouplingLeft" : "CouplingRight", {x, 0, 0});
    CatManager* pet = Pet(place, "Cat", {}, 90, kDepth - 90);
    engine::ui::Label* name = TextAt(place, "Name", {0, -55, 0}, 16, kDepth - 89);
    (left ? list->couplingLeft : list->couplingRight) = place;
    (left ? list->couplingLeftCat : list->couplingRightCat) = pet;
    (left ? list->couplingLeftName : list->couplingRightName) = name;
    // Hidden apart from the holder: both the holder and the place must be active for a figure to
    // show, so a single pick can show one side.
    place->SetActive(false);
  }
  info->SetActive(false);
  // Between the pair's two figures.
  list->couplingButton =
      Tap(body, "CouplingButton", Caption("312"), {0, 160, 0}, self, "OpenCouplingDes", "", 90);
  list->couplingButtonLabel = list->couplingButton->GetComponentInChildren<engine::ui::Label>();
  list->couplingButton->SetActive(false);
  // Looked up by name; pairing mode changes this panel's clip and position. Without a child named
  // Scroll the field is left alone.
  if (engine::Transform* scroll = body->transform().Find("Scroll"))
    list->scrollPanel = scroll->gameObject()->GetComponent<engine::ui::Panel>();
}

// Rows go into magniTimeList in index order, since the tap's argument is the place in that list.
// They stand 50 apart, at y 60, 10, -40 and -90, and are 44 high, so neighbouring rows do not
// overlap.
void AddChoices(CouplingCheckWindow* w, GameObject* text) {
  for (int i = 0; i < kChoices; ++i) {
    const Vector3 at{0, 60 - 50.0f * float(i), 0};
    GameObject* row = Node(text, "MagniTime" + std::to_string(i), at);
    CouplingCheckWindow::MagniTime m;
    m.frameSprite = Sprite(row, "Frame", "", 300, 44, kDepth + 2);
    m.frameSprite->color = {1, 0.85f, 0.79f, 1};
    // Comes after the sprite has its size, since the tap area is fitted to it.
    engine::ui::FitCollider(m.frameSprite.get());
    auto* tap = m.frameSprite->gameObject()->AddComponent<engine::ui::Button>();
    tap->hover = tap->pressed = engine::Color::white();
    tap->onClick.push_back(
        engine::ui::Callback(w->gameObject(), "SetMagniTime", std::to_string(i)));
    m.timeLabel = TextAt(row, "Time", {-70, 0, 0}, 20, kDepth + 3);
    m.magniLabel = TextAt(row, "Magni", {70, 0, 0}, 20, kDepth + 3);
    w->magniTimeList.push_back(m);
  }
  w->timeTitleLabel = TextAt(text, "TimeTitle", {0, 110, 0}, 18, kDepth + 3);
  order_board_scene::CaptionButton(text, "DecideButton", "DialogOk", {0, -150, 0}, kDepth + 4,
                                   w->gameObject(), "SaveMagni");
}

void AddStatus(CouplingCheckWindow* w, GameObject* status) {
  w->gaugeSprite = Sprite(status, "Gauge", "time_gauge", 280, 24, kDepth + 2);
  w->gaugeSprite->transform().set_localPosition({0, 40, 0});
  w->gaugeSprite->type = engine::ui::SpriteWidget::Type::Filled;
  w->restTimeLabel = TextAt(status, "RestTime", {0, 0, 0}, 22, kDepth + 3);
  w->nextObject = Node(status, "Next", {0, -60, 0});
  TextAt(w->nextObject.get(), "Label", {}, 18, kDepth + 3);
  w->nextObject->SetActive(false);
  GameObject* shorten = Node(status, "Short", {0, -110, 0});
  w->shortObject = shorten;
  w->shortTitleLabel = TextAt(shorten, "Title", {0, 30, 0}, 18, kDepth + 3);
  GameObject* buy = Node(shorten, "BuyShort", {0, -20, 0});
  w->buyShortButton = buy->AddComponent<BuyDiamondButton>();
  Tap(buy, "BuyShortButton", "", {}, buy, "OpenBuyWindow");
  w->shortButtonLabel = buy->GetComponentInChildren<engine::ui::Label>();
  shorten->SetActive(false);
}

void AddOutcome(CouplingCheckWindow* w, GameObject* body) {
  // The pulses scale this node while the breathing scales the sprite below it, so neither
  // overwrites the other's scale.
  GameObject* heart = Node(body, "Heart", {0, 40, 0});
  w->heartObject = heart;
  w->heartSprite = Sprite(heart, "Sprite", "heart", 60, 60, kDepth + 6);
  // Start takes this alpha as the default Open returns to; the second pulse raises it to 1.
  w->heartSprite->set_alpha(0.6f);
  auto* breath = w->heartSprite->gameObject()->AddComponent<engine::ui::ScaleTweener>();
  breath->from = {1, 1, 1};
  breath->to = {1.1f, 1.1f, 1};
  breath->style = engine::ui::TweenStyle::PingPong;
  w->heartBreath = breath;
  // Lies above the choices and the status but below heart, pets and outcome texts, so the outcome
  // stands out while the rest is covered.
  w->filter = dialog_widgets::Filter(body, "Filter", kDepth + 5, 0.3f);
  w->babyObject = Node(body, "Baby", {0, 40, 0});
  w->babyCat = Pet(w->babyObject.get(), "BabyCat", {}, 90, kDepth + 7);
  w->babyObject->SetActive(false);
  const std::pair<float, bool> sides[] = {{-120, true}, {120, false}};
  for (auto [x, left] : sides) {
    // These are the places the parents end at; the outcome starts each 190 further out, at -310
    // and 310. Pet and name share the parent, so the window can copy x from one to the other.
    CatManager* pet =
        Pet(body, left ? "LeftAfterCat" : "RightAfterCat", {x, 40, 0}, 90, kDepth + 7);
    pet->gameObject()->SetActive(false);
    engine::ui::Label* name =
        TextAt(body, left ? "LeftAfterName" : "RightAfterName", {x, -20, 0}, 16, kDepth + 8);
    (left ? w->leftAfterCat : w->rightAfterCat) = pet;
    (left ? w->leftAfterNameLabel : w->rightAfterNameLabel) = name;
  }
  w->bornLabel = TextAt(body, "BornLabel", {0, -80, 0}, 20, kDepth + 8);
  w->bornLabel->gameObject()->SetActive(false);
  // Targets the message window's Close, not this component, so messageWindow must already be set.
  w->finishButton =
      order_board_scene::CaptionButton(body, "FinishButton", "DialogOk", {0, -180, 0}, kDepth + 8,
                                       w->messageWindow->gameObject(), "Close");
  w->finishButton->SetActive(false);
}

}  // namespace

// `uiRoot` must exist; `list` may be null, in which case the window and footer are still made and
// the hooks registered.
CouplingCheckWindow* Build(GameObject* uiRoot, CatSelectWindow* list) {
  MessageWindow* window = dialog_widgets::Window(uiRoot, "CouplingCheckWindow", 420, 520, kDepth);
  auto* w = window->gameObject()->AddComponent<CouplingCheckWindow>();
  w->messageWindow = window;
  w->catSelectWindow = list;
  GameObject* body = window->window.get();
  w->titleLabel = TextAt(body, "Title", {0, 230, 0}, 26, kDepth + 3);
  // Start remembers this position for the choice view; the status view moves the group to the
  // centre.
  GameObject* group = Node(body, "CatGroup", {0, 150, 0});
  w->catGroup = group;
  w->leftCat = Pet(group, "LeftCat", {-90, 0, 0}, 90, kDepth + 2);
  w->rightCat = Pet(group, "RightCat", {90, 0, 0}, 90, kDepth + 2);
  w->leftNameLabel = TextAt(group, "LeftName", {-90, -55, 0}, 16, kDepth + 3);
  w->rightNameLabel = TextAt(group, "RightName", {90, -55, 0}, 16, kDepth + 3);
  // Choices and status share one spot; Open shows one and hides the other.
  w->textObject = Node(body, "Text", {0, -20, 0});
  AddChoices(w, w->textObject.get());
  w->parameterObject = Node(body, "Parameter", {0, -20, 0});
  AddStatus(w, w->parameterObject.get());
  AddOutcome(w, body);
  // The pairing's mark sits on the pet list's entrance in the footer, by its
  // top right corner: the nursery icon, or the running pairing's time.
  GameObject* footer = Node(uiRoot, "CouplingFooter", {-100, -328, 0});
  // Hung from the UI root rather than the window's body, so it does not disappear with the window
  // when that closes.
  w->footerBabyObject = Node(footer, "Baby");
  w->footerRestLabel = TextAt(w->footerBabyObject.get(), "RestTime", {0, 0, 0}, 11, 61);
  w->footerBabyIcon = Sprite(footer, "BabyIcon", "BabyRoom_Icon", 26, 26, 60)->gameObject();
  if (list) {
    list->couplingCheckWindow = w;
    AddListParts(list);
  }
  CatSelectWindow::RegisterPairingHooks();
  return w;
}

}  // namespace coupling_scene
