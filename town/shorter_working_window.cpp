/*
 * Sells the end of a building's running timer for diamonds. OpenWindow takes hold of the building,
 * Update reprices it frame by frame into payValue and the label, and ClickOk charges that stored
 * price, logs the timer and ends it. A frame therefore has to pass between opening and paying. The
 * held reference steers the rest: while it is empty, Update and ClickOk do nothing, and AllClose
 * is what empties it. The buttons reach the methods by name through GetMethods.
 */
#include "town/shorter_working_window.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_window.h"
#include "social/visit_flags.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"
#include "town/furniture_manager.h"

namespace {
constexpr int kDiamonds = 0;  // the currency test's diamonds
}  // namespace

// Replaces a building still held from an earlier CloseWindow. The price isn't set here; the label
// keeps its old text until the next Update. The tutorial objects are switched on each opening, so
// they go away again once the tutorial is over.
void ShorterWorkingWindow::OpenWindow(FurnitureManager* building) {
  furnitureManager = building;
  if (messageWindow) messageWindow->Open();
  const bool tutorial = CityTutorial::Tutorial();
  for (const auto& o : tutorialObjects)
    if (o) o->SetActive(tutorial);
}

void ShorterWorkingWindow::Update() {
  FurnitureManager* building = furnitureManager.get();
  if (!building) return;
  payValue = building->GetShorteningValue();
  // Zero means that no time is left to buy off. Letting the building go here also covers a window
  // that was only hidden.
  if (payValue <= 0) {
    AllClose();
    return;
  }
  if (payNum) payNum->set_text(std::to_string(payValue));
}

// The order matters: check the currency, charge, read the timer, log it, end it, then save and
// close. Any early return leaves the diamonds, the timer and the window as they were.
void ShorterWorkingWindow::ClickOk() {
  FurnitureManager* building = furnitureManager.get();
  SaveData* owner = SaveData::instance();
  // A visited town's timers are not the player's to end.
  if (!building || !owner || PostManager::VisitMode()) return;
  if (!BuyDiamondWindow::CheckCurrency(true, kDiamonds, payValue)) return;
  // Charged before the log goes out, because SendHistory reads the balance itself: 10 diamonds
  // less 3 are logged as 7 left.
  owner->data.diamondPoint -= payValue;
  Place place;
  int itemNo = 0, total = 0, rest = 0;
  // The guest's order comes first, since a table can have a buildingItem as well. With three
  // dishes ordered, the log gets Eat and the item number 3, the count of dishes.
  if (const auto& order = building->restaurantOrder()) {
    place = Place::Eat;
    itemNo = int(order->restaurantItemList.size());
    total = int(order->totalTime);
    rest = int(order->restTime);
  } else if (const auto& timer = building->buildingItem) {
    // A createNo of 0 means that nothing is being made, so it is a cool-down logged under the
    // building's own number: table 9 gives CoolTime and 9. A kitchen cooking dish 4 gives RestTime
    // and 4.
    place = timer->createNo == 0 ? Place::CoolTime : Place::RestTime;
    itemNo = timer->createNo > 0 ? timer->createNo : timer->itemNo;
    total = int(timer->maxTime);
    rest = int(timer->restTime);
  } else {
    place = Place::RestTime;
  }
  // Has to come before SuccessShortening, which sets the remaining time to 0; total and rest were
  // copied for the same reason.
  SendHistory(int(place), int(building->buildingCategory), itemNo, payValue, total, rest, -1);
  building->SuccessShortening();
  // Saved after the charge, so the lowered diamond count is what gets stored.
  owner->Save();
  AllClose();
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("UseDiamond"));
}

// Dropping the building stops Update and turns ClickOk into a no-op until the next OpenWindow.
void ShorterWorkingWindow::AllClose() {
  if (messageWindow) messageWindow->Close();
  if (confirmsionWindow) confirmsionWindow->Close();
  furnitureManager = {};
}

// Update goes on pricing the held building behind the hidden window and calls AllClose itself when
// the price reaches 0.
void ShorterWorkingWindow::CloseWindow() {
  if (messageWindow) messageWindow->Close();
}

bool ShorterWorkingWindow::CheckOpen() const {
  return messageWindow && messageWindow->IsOpen();
}

// Takes maxTime before restTime but sends the rest first: 1500 of 1800 seconds go out as
// user_state02=1500 and user_state03=1800. The balance is read at the time of the call, so callers
// charge first; without save data it is logged as 0.
void ShorterWorkingWindow::SendHistory(int place, int buildingCategory, int itemNo, int diamondNum,
                                       int maxTime, int restTime, int itemIdBuy) {
  SaveData* owner = SaveData::instance();
  const int after = owner ? owner->data.diamondPoint : 0;
  // The log's columns: the place as the stage, the building category, the
  // rest and total seconds as the three counts, the item number as the
  // diamond value, and the diamonds paid and left.
  BuyDiamondWindow::SendUserItemsData(LogCategory, std::max(itemIdBuy, 0), place, buildingCategory,
                                      restTime, maxTime, itemNo, diamondNum, after);
}

// A reference field added to the class needs its line here too; the tutorial objects are mapped
// one by one.
void ShorterWorkingWindow::OnCloned(const engine::CloneMap& map) {
  messageWindow = map.Map(messageWindow);
  confirmsionWindow = map.Map(confirmsionWindow);
  buyDiamondWindow = map.Map(buyDiamondWindow);
  payNum = map.Map(payNum);
  for (auto& o : tutorialObjects) o = map.Map(o);
  furnitureManager = map.Map(furnitureManager);
}

// The component sits on the dialog's own game object, and its parts hang under the dialog's body.
// The confirmation window and the tutorial objects aren't set here, which is why the other methods
// test them before use. The "0" in PayNum stands until the first Update with a building.
ShorterWorkingWindow* ShorterWorkingWindow::Build(engine::GameObject* uiRoot) {
  using LC = LocalizationCustom;
  MessageWindow* window = dialog_widgets::Window(uiRoot, "ShorterWorkingWindow", 380, 300, 130);
  auto* self = window->gameObject()->AddComponent<ShorterWorkingWindow>();
  self->messageWindow = window;
  engine::GameObject* body = window->window.get();
  if (window->textMesh)
    window->textMesh->set_text(LC::Get("ShorteningTitle", LC::LocalizeType::Normal));
  dialog_widgets::Text(body, "Text", LC::Get("ShorteningText", LC::LocalizeType::Normal), 22, 140)
      ->transform()
      .set_localPosition({0, 50, 0});
  dialog_widgets::Sprite(body, "Diamond", "diamond", 40, 40, 140)
      ->transform()
      .set_localPosition({-40, -10, 0});
  self->payNum = dialog_widgets::Text(body, "PayNum", "0", 30, 140);
  self->payNum->transform().set_localPosition({20, -10, 0});
  // The method is given as a string, so it must match a name in GetMethods exactly; the compiler
  // can't catch a mismatch.
  auto button = [&](const char* name, const std::string& caption, float x, const char* method) {
    engine::GameObject* b = dialog_widgets::Button(body, name, caption, 140, 54, 150);
    b->transform().set_localPosition({x, -95, 0});
    if (auto* click = b->GetComponent<engine::ui::Button>())
      click->onClick.push_back(engine::ui::Callback(self->gameObject(), method));
  };
  button("OkButton", "OK", -80, "ClickOk");
  button("CloseButton", LC::Get("15", LC::LocalizeType::Button), 80, "CloseWindow");
  return self;
}

// The table is built once, on the first call, and extends the one of Behaviour. Renaming an entry
// breaks the buttons that Build wires by that name.
const engine::MethodTable* ShorterWorkingWindow::GetMethods() const {
  using W = ShorterWorkingWindow;
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("ClickOk", &W::ClickOk), engine::Method("AllClose", &W::AllClose),
       engine::Method("CloseWindow", &W::CloseWindow)});
  return &table;
}
