#include "shop/shop_scenes.h"

#include <tuple>

#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "net/json_manager.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "shop/coin_shop.h"
#include "shop/diamond_shop.h"

namespace {

namespace dw = dialog_widgets;
using engine::GameObject;
using engine::Vector3;

constexpr int kDepth = 60;        // above the bar and the scene's dialogs
constexpr int kSheetDepth = 200;  // the purchase sheet, above every window that sells
const engine::Color kTile{1, 0.97f, 0.9f, 1};
const engine::Color kPriceBar{0.36f, 0.22f, 0.12f, 1};

std::string Button(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}

GameObject* At(GameObject* go, Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

// A button that sends `method` to `target` when tapped, drawn at `depth`
// (over a window of that depth less 6).
GameObject* SendButton(GameObject* parent, const std::string& name, const std::string& caption,
                       int w, int h, Vector3 p, GameObject* target, const std::string& method,
                       int depth = kDepth + 6, engine::Color color = {0.55f, 0.33f, 0.2f, 1}) {
  GameObject* b = At(dw::Button(parent, name, caption, w, h, depth, color), p);
  b->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, "");
  return b;
}

// A tile template: a card with the pack's picture, amount, price and bonus
// text; a tap on it chooses the pack.
GameObject* TileTemplate(GameObject* parent, const std::string& name, Vector3 p,
                         const std::string& sprite) {
  auto* card = engine::ui::SolidBox(parent, name, kTile, 186, 180);
  card->depth = kDepth + 2;
  engine::ui::FitCollider(card);
  GameObject* go = At(card->gameObject(), p);
  auto* item = go->AddComponent<DiamondShopItem>();
  item->collider = go->GetComponent<engine::BoxCollider2D>();
  item->itemSprite = dw::Sprite(go, "ItemSprite", sprite, 96, 96, kDepth + 3);
  At(item->itemSprite->gameObject(), {0, 24, 0});
  item->addNumLabel = dw::Text(go, "AddNum", "", 24, kDepth + 4);
  At(item->addNumLabel->gameObject(), {0, -34, 0});
  At(engine::ui::SolidBox(go, "PriceBar", kPriceBar, 170, 34)->gameObject(), {0, -68, 0})
      ->GetComponent<engine::ui::Widget>()
      ->depth = kDepth + 3;
  item->velueLabel = dw::Text(go, "Price", "", 22, kDepth + 4, engine::Color::white());
  At(item->velueLabel->gameObject(), {0, -68, 0});
  item->descriptionLabel = dw::Text(go, "Description", "", 18, kDepth + 4, {0.8f, 0.2f, 0.2f, 1});
  At(item->descriptionLabel->gameObject(), {0, 74, 0});
  auto* sale = dw::Sprite(go, "sale", "sale", 48, 24, kDepth + 5);
  item->saleSprite = At(sale->gameObject(), {-64, 74, 0});
  return go;
}

// A small dialog with a text and one or two buttons.
MessageWindow* Dialog(GameObject* uiRoot, const std::string& name, int depth) {
  MessageWindow* w = dw::Window(uiRoot, name, 360, 240, depth);
  w->textMesh = dw::Text(w->window.get(), "Text", "", 22, depth + 4);
  return w;
}

// A tall shop window whose top stays below the bar, so the balances show.
MessageWindow* ShopWindow(GameObject* uiRoot, const std::string& name) {
  MessageWindow* w = dw::Window(uiRoot, name, 420, 720, kDepth);
  At(w->gameObject(), {0, -36, 0});
  return w;
}

DiamondShop* BuildDiamondShop(GameObject* uiRoot) {
  MessageWindow* w = ShopWindow(uiRoot, "DiamondShopWindow");
  GameObject* body = w->window.get();
  if (w->titleLabel) w->titleLabel->set_text(Button("49"));
  // On its own object: the window's own "Open" would open it before the packs load.
  auto* shop = engine::ui::CreateChild(uiRoot, "DiamondShop")->AddComponent<DiamondShop>();
  shop->messageWindow = w;
  shop->diamondShopItemBase =
      TileTemplate(body, "DiamondShopItem", {-101, 195, 0}, "shop_icon_diamond_1");
  shop->diamondShopItemBase->SetActive(false);
  SendButton(body, "CloseButton", Button("15"), 140, 40, {0, -332, 0}, w->gameObject(), "Close");

  // The store's purchase sheet: the pack and its price, bought or not.
  MessageWindow* sheet = Dialog(uiRoot, "PurchaseWindow", kSheetDepth);
  if (sheet->titleLabel) sheet->titleLabel->set_text(Button("49"));
  At(sheet->textMesh->gameObject(), {0, 30, 0});
  for (auto [name, caption, x, method] :
       {std::tuple{"BuyButton", "745", -70.0f, "PurchaseOk"},
        std::tuple{"CancelButton", "PurchaseCancel", 70.0f, "PurchaseCancel"}})
    At(dw::Button(sheet->window.get(), name, Button(caption), 120, 50, kSheetDepth + 6),
       {x, -70, 0})
        ->AddComponent<TouchMessage>()
        ->sendObjects.emplace_back(shop->gameObject(), method, "");
  shop->purchaseWindow = sheet;
  return shop;
}

MessageWindow* BuildCoinShop(GameObject* uiRoot, BuyCheckWindow* check, DiamondShop* diamonds) {
  MessageWindow* w = ShopWindow(uiRoot, "CoinShopWindow");
  GameObject* body = w->window.get();
  if (w->titleLabel) w->titleLabel->set_text(Button("85"));
  auto* shop = w->window->AddComponent<CoinShop>();
  shop->CoinShopItemBase = TileTemplate(body, "CoinShopItem", {-101, 195, 0}, "shop_icon_coin_1");
  // The price is in diamonds.
  At(dw::Sprite(shop->CoinShopItemBase.get(), "PriceDiamond", "diamond", 26, 26, kDepth + 5)
         ->gameObject(),
     {-62, -68, 0});
  shop->buyCheckWindow = check;
  SendButton(body, "CloseButton", Button("15"), 140, 40, {0, -332, 0}, w->gameObject(), "Close");

  // Asks before the exchange; the success window says it is done.
  MessageWindow* confirm = Dialog(uiRoot, "CoinShopConfirmationWindow", kDepth + 20);
  confirm->text(LocalizationCustom::Get("650", LocalizationCustom::LocalizeType::Normal));
  SendButton(confirm->window.get(), "YesButton", "OK", 120, 50, {-70, -70, 0}, body, "BuyCoin",
             kDepth + 26);
  SendButton(confirm->window.get(), "NoButton", Button("15"), 120, 50, {70, -70, 0},
             confirm->gameObject(), "Close", kDepth + 26);
  shop->confirmationWindow = confirm;
  MessageWindow* done = Dialog(uiRoot, "CoinShopSuccessWindow", kDepth + 30);
  SendButton(done->window.get(), "OK", "OK", 120, 50, {0, -70, 0}, done->gameObject(), "Close",
             kDepth + 36);
  shop->buySuccessWindow = done;
  shop->diamondShopWindow = diamonds->messageWindow;
  return w;
}

BuyCheckWindow* BuildPrompt(GameObject* uiRoot) {
  MessageWindow* w = Dialog(uiRoot, "ShopBuyCheckWindow", kDepth + 40);
  auto* check = w->gameObject()->AddComponent<BuyCheckWindow>();
  check->messageWindow = w;
  check->label = w->textMesh.get();
  SendButton(w->window.get(), "ShopButton", "OK", 120, 50, {-70, -70, 0}, w->gameObject(),
             "ClickCheckWindow", kDepth + 46);
  SendButton(w->window.get(), "CloseButton", Button("15"), 120, 50, {70, -70, 0}, w->gameObject(),
             "Close", kDepth + 46);
  return check;
}

void BuildBuyWindow(GameObject* uiRoot, BuyCheckWindow* check, MessageWindow* coins) {
  MessageWindow* w = dw::Window(uiRoot, "BuyDiamondWindow", 380, 420, kDepth + 10);
  GameObject* body = w->window.get();
  auto* buy = w->gameObject()->AddComponent<BuyDiamondWindow>();
  buy->window = w;
  buy->title = w->titleLabel.get();
  buy->text = At(dw::Text(body, "Text", "", 20, kDepth + 14)->gameObject(), {0, 60, 0})
                  ->GetComponent<engine::ui::Label>();
  buy->itemSprite = dw::Sprite(body, "ItemSprite", "diamond", 80, 80, kDepth + 14);
  At(buy->itemSprite->gameObject(), {0, 130, 0});
  buy->currencySprite = dw::Sprite(body, "Currency", "diamond", 30, 30, kDepth + 14);
  At(buy->currencySprite->gameObject(), {-30, -10, 0});
  buy->diamondText = dw::Text(body, "Price", "", 24, kDepth + 14);
  At(buy->diamondText->gameObject(), {20, -10, 0});
  // The window centres its yes button when no free play is offered, so the
  // close sits under it.
  buy->yesButton = SendButton(body, "YesButton", "OK", 140, 50, {-80, -115, 0}, w->gameObject(),
                              "OnClick", kDepth + 16);
  SendButton(body, "NoButton", Button("15"), 140, 44, {0, -172, 0}, w->gameObject(), "Close",
             kDepth + 16);
  buy->checkWindow = check;
  buy->coinShopWindow = coins;
}

}  // namespace

DiamondShop* BuildShopWindows(GameObject* uiRoot) {
  // The packs load through the request client; a scene started on its own
  // (a headless preview) has none yet.
  if (!engine::FindObjectOfType<JsonManager>())
    engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
  BuyCheckWindow* prompt = BuildPrompt(uiRoot);
  DiamondShop* shop = BuildDiamondShop(uiRoot);
  MessageWindow* coinWindow = BuildCoinShop(uiRoot, prompt, shop);
  BuildBuyWindow(uiRoot, prompt, coinWindow);
  // Every not-enough prompt of the scene leads here.
  for (BuyCheckWindow* check : uiRoot->GetComponentsInChildren<BuyCheckWindow>(true)) {
    check->diamondShopWindow = shop;
    check->coinShopWindow = coinWindow;
  }
  if (Header* bar = uiRoot->GetComponentInChildren<Header>(true)) {
    bar->diamondShopWindow = shop->messageWindow;
    bar->coinShopWindow = coinWindow;
    // The house moves the bar's coin button into the furniture shop; the
    // coin counter keeps a "+" of its own, as on the map.
    auto* plus = dw::Sprite(bar->gameObject(), "CoinShopButton", "btn_plus", 30, 30, 20);
    engine::ui::FitCollider(plus);
    At(plus->gameObject(), {196, 368, 0})
        ->AddComponent<TouchMessage>()
        ->sendObjects.emplace_back(bar->gameObject(), "OpenCoinShopWindow", "");
    // The lives' "+" buys the lives item through the buy window.
    if (GameObject* life = bar->lifePointBuyButton.get()) {
      auto* buy = life->AddComponent<BuyDiamondButton>();
      buy->itemType = BuyDiamondButton::ItemType::LifeUp;
      buy->buyDiamondWindow = engine::FindObjectOfType<BuyDiamondWindow>();
    }
    if (engine::Transform* plus = bar->transform().Find("DiamondShopButton"))
      if (auto* touch = plus->gameObject()->GetComponent<TouchMessage>()) {
        touch->sendObjects.clear();
        touch->sendObjects.emplace_back(shop->gameObject(), "Open", "");
      }
  }
  return shop;
}
