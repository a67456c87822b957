// The shared buy window: filled from a catalogue row by a button, it shows
// the price and the free-play offers, takes the price on confirmation and
// runs the success callbacks.

#include "shop/buy_diamond_window.h"

#include "engine/core/messages.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/touch_message.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/daily_mission_manager.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"

namespace {

using Type = BuyDiamondButton::ItemType;

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// A missing object is skipped, so a scene may leave out any part shown through here.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Runs a list by index, re-reading its length: entries a callback adds run
// in this walk too.
void RunAll(const std::vector<CallMethod>& list) {
  for (size_t i = 0; i < list.size(); ++i) list[i].Send();
}

}  // namespace

// Compares without taking anything; a balance equal to the price is enough. Without a player
// record, or with a currency other than 0 or 1, the answer is false whatever the price.
bool BuyDiamondWindow::CheckCurrency(bool showPrompt, int currency, int price,
                                     BuyCheckWindow* prompt) {
  SaveData* owner = SaveData::instance();
  if (owner && (currency == 0 || currency == 1)) {
    const int balance = currency == 1 ? owner->data.coinNum : owner->data.diamondPoint;
    if (balance >= price) return true;
  }
  if (showPrompt && prompt) {
    // The currency is set before the prompt opens, so its icon and text already fit when it
    // appears.
    prompt->SetCurrencyType(currency);
    prompt->Open();
  }
  return false;
}

void BuyDiamondWindow::InitBuy() {
  if (freeSprite) freeSprite->SetActive(itemPrise == 0);
  // The price label gives way to the free mark at price 0. In a scene without a free mark the
  // label stays visible and shows the zero.
  if (priceLabel) priceLabel->gameObject()->SetActive(!(freeSprite && freeSprite->activeSelf()));
  SetHeartSale();
  SetSale();
}

void BuyDiamondWindow::SetyesButtonPosDefault() {
  // Stores the place once, with the zero vector standing for "not stored yet". Open later moves
  // the button to x 0, so storing the place on every opening would lose the original x.
  if (yesButton && yesButtonPosDefault == engine::Vector3{})
    yesButtonPosDefault = yesButton->transform().localPosition();
}

void BuyDiamondWindow::SetHeartSale() {
  // The sale animation belongs to purchases with stageFreeFlag; for others it is switched off,
  // since the shared window may still show it from the last opening.
  const bool on = stageFreeFlag && DiamondShop::HeartSale();
  for (const auto& go : saleAnimeList) Show(go, on);
}

void BuyDiamondWindow::SetSale() {
  Show(saleAnime, saleFlag);
}

// Shows what the button has put into the fields, so those must be filled first. Everything is set
// again on each opening, because the last purchase may have left other texts, offers and
// positions.
void BuyDiamondWindow::Open() {
  if (window) window->Open();
  if (title) title->set_text(titleText);
  if (text) text->set_text(textText);
  if (text2) text2->set_text(Text("650"));
  if (diamondText) diamondText->set_text(std::string("x").append(std::to_string(itemPrise)));
  if (currencySprite) currencySprite->set_spriteName(currency == 1 ? "coin" : "diamond");
  InitBuy();

  const SaveData* owner = SaveData::instance();
  // The offer needs the button's flag, the scene's button, the shop's consent and a record whose
  // free time has run out: a stageFreeTimer above 0 rules it out.
  const bool stageOffer = stageFreeFlag && stageFreeButton && DiamondShop::FreeStage() && owner &&
                          owner->data.stageFreeTimer <= 0;
  const bool strokeOffer = strokeFreeFlag && strokeFreeButton && DiamondShop::FreeStroke() &&
                           owner && owner->data.strokeFreeTimer <= 0;
  Show(stageFreeButton, stageOffer && !strokeOffer);
  Show(strokeFreeButton, strokeOffer && !stageOffer);
  SetyesButtonPosDefault();
  if (yesButton) {
    // With an offer, the yes button goes back to its stored place and is hidden. Otherwise it is
    // centred, keeping height and depth: a stored (120, -80, 0) becomes (0, -80, 0).
    if (stageOffer || strokeOffer) {
      yesButton->transform().set_localPosition(yesButtonPosDefault);
      yesButton->SetActive(false);
    } else {
      yesButton->SetActive(true);
      yesButton->transform().set_localPosition({0, yesButtonPosDefault.y, yesButtonPosDefault.z});
    }
  }
}

void BuyDiamondWindow::Close() {
  if (window) window->Close();
}

void BuyDiamondWindow::OnClick() {
  // The two paths differ when the balance is short: BuyStart opens the not-enough prompt, the
  // direct one passes the tap on to the coin button or does nothing.
  if (directFlag)
    BuyStartDirectDiamond();
  else
    BuyStart();
}

// Takes the price unchecked, so both callers run CheckCurrency first. For coins, the amount spent
// also counts towards the UseCoin mission: a price of 30 adds 30.
void BuyDiamondWindow::Pay() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  if (currency == 1) {
    owner->data.coinNum -= itemPrise;
    DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::UseCoin, itemPrise);
  } else {
    owner->data.diamondPoint -= itemPrise;
  }
}

void BuyDiamondWindow::BuyStart() {
  // When the balance is short, nothing is taken and this window stays open behind the prompt.
  if (!CheckCurrency(true, currency, itemPrise, checkWindow.get())) return;
  // Paying must come before the success list, whose purchase log takes the present balance as the
  // one after payment.
  Pay();
  BuySuccessDirect();
}

void BuyDiamondWindow::BuyStartDirectDiamond() {
  if (CheckCurrency(false, currency, itemPrise)) {
    Pay();
    BuySuccessDirect();
    return;
  }
  if (currency != 1 || !coinButton) return;  // diamonds short: nothing
  // Sends the coin button's own messages, so its targets react as they would to a tap on it.
  // Entries without a target are skipped.
  if (TouchMessage* touch = coinButton->GetComponent<TouchMessage>()) {
    for (const TouchMessage::SendObject& s : touch->sendObjects) {
      if (!s.sendObject) continue;
      s.sendObject->SendMessage(engine::MessageName(s.methodName), engine::Value(s.stringParam));
    }
  }
}

void BuyDiamondWindow::BuySuccessDirect() {
  // The success callbacks, the grant among them, run before the close callbacks, and the window
  // closes after both lists. The sound is left out when there is no MainManager.
  RunAll(buySccessMethodList);
  RunAll(buyCloseMethodList);
  if (window) window->Close();
  if (MainManager* manager = MainManager::instance())
    manager->PlaySound(MainManager::Sound("BuyShop"));
}

void BuyDiamondWindow::UpdateStageStrokeFree() {
  auto minutes = [](const char* before, int seconds, const char* after) {
    // Whole minutes, rounded down: 1830 seconds show as 30.
    return Text(before) + std::to_string(seconds / 60) + Text(after);
  };
  if (stageFreeLabel) {
    stageFreeLabel->set_text(minutes("267", DiamondShop::FreeStageTime(), "269"));
    // The catalogue row is rewritten just while its label is visible; otherwise it keeps its last
    // price, currency and amount.
    if (stageFreeLabel->gameObject()->activeInHierarchy())
      BuyDiamondButton::itemList()[size_t(Type::StageFree)] = [] {
        // Starts from a copy of the present row, so title, text, picture and category survive and
        // just price, currency and amount are replaced.
        BuyDiamondButton::Item row = BuyDiamondButton::GetItem(Type::StageFree);
        row.itemPrice = DiamondShop::FreeStagePrice();
        row.currency = DiamondShop::FreeStagePriceTypeDiamond()
                           ? BuyDiamondButton::CurrencyType::Diamond
                           : BuyDiamondButton::CurrencyType::Coin;
        // The amount stays in seconds, the unit the label divides by 60.
        row.addNum = DiamondShop::FreeStageTime();
        return row;
      }();
  }
  if (strokeFreeLabel) {
    strokeFreeLabel->set_text(minutes("268", DiamondShop::FreeStrokeTime(), "269"));
    // Tested on its own label, so either offer's row can be renewed without the other.
    if (strokeFreeLabel->gameObject()->activeInHierarchy())
      BuyDiamondButton::itemList()[size_t(Type::StrokeFree)] = [] {
        BuyDiamondButton::Item row = BuyDiamondButton::GetItem(Type::StrokeFree);
        row.itemPrice = DiamondShop::FreeStrokePrice();
        row.currency = DiamondShop::FreeStrokePriceTypeDiamond()
                           ? BuyDiamondButton::CurrencyType::Diamond
                           : BuyDiamondButton::CurrencyType::Coin;
        row.addNum = DiamondShop::FreeStrokeTime();
        return row;
      }();
  }
}

const engine::MethodTable* BuyDiamondWindow::GetMethods() const {
  // BuyStart can be called by name and then bypasses the directFlag choice, while the direct path
  // is reached through OnClick.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("OnClick", &BuyDiamondWindow::OnClick),
                                   engine::Method("Open", &BuyDiamondWindow::Open),
                                   engine::Method("Close", &BuyDiamondWindow::Close),
                                   engine::Method("BuyStart", &BuyDiamondWindow::BuyStart),
                               });
  return &table;
}
