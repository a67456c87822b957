/*
 * Runs the market that is reached through the town's merchant. Start sets up the town view and
 * asks for the catalogue; a tap on the merchant asks again and, when the reply allows it, fades
 * over to the market and fills its slots. A tapped slot calls Select, which fills the confirmation
 * window, and ClickBuy fades back to the town and creates the set there. Each change of view goes
 * through StartFade, whose action runs while the fade is at its middle, after the views have been
 * switched.
 */
#include "town/exhibition_sale_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "framework/touch_event_camera.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/touch_move.h"
#include "shop/buy_diamond_window.h"
#include "social/visit_flags.h"
#include "state/save_data.h"
#include "town/building_item.h"
#include "town/exhibision_sale_product.h"
#include "town/touch_move_exhibition_sale.h"

namespace {

struct Statics {
  engine::Ref<ExhibitionSaleManager> instance;
  bool isMove = false;
};
Statics& S() {
  return ResetStatic<Statics>();
}

SaveData* Owner() {
  return SaveData::instance();
}
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
// A camera and its touch dispatch go on and off together.
void Enable(const engine::Ref<engine::Camera>& camera, bool on) {
  if (!camera) return;
  camera->set_enabled(on);
  if (auto* touch = camera->gameObject()->GetComponent<TouchEventCamera>()) touch->set_enabled(on);
}

bool Japanese() {
  return LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
}
// Splits on one character, keeping empty fields.
std::vector<std::string> Split(const std::string& text, char by) {
  // Empty text gives one empty field, and "a,,b" gives three fields, so the callers have to deal
  // with empty ones.
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (true) {
    const auto at = text.find(by, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}
std::optional<int> Int(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t used = 0;
  try {
    const int v = std::stoi(text, &used);
    // stoi stops at the first character it can't use, so "12x" would pass as 12 without this
    // check. Text that is no number or is out of range throws and ends as nullopt too.
    if (used != text.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

ExhibitionSaleManager* ExhibitionSaleManager::Instance() {
  return S().instance.get();
}

bool& ExhibitionSaleManager::IsMove() {
  return S().isMove;
}

bool ExhibitionSaleManager::CheckExhibitionSaleLevel() {
  SaveData* owner = Owner();
  // Holds from NeedLevel upwards; without save data the market counts as not reached.
  return owner && owner->GetCurrentLevelNum() > NeedLevel - 1;
}

// Reads items of the form id_a_b_r, separated by commas: "41_2_1_1" is decoration 41 at a = 2, b =
// 1, mirrored. An item with too few fields, a bad number, or an id that is unknown or no
// decoration is skipped and the rest still count. The entries hold pointers to master rows, not
// copies.
std::vector<ExhibitionSaleManager::Entry> ExhibitionSaleManager::ParseArrangement(
    const std::string& data) {
  std::vector<Entry> out;
  SaveData* owner = Owner();
  if (!owner || data.empty()) return out;
  for (const std::string& item : Split(data, ',')) {
    const std::vector<std::string> f = Split(item, '_');
    if (f.size() < 4) continue;
    const auto id = Int(f[0]), a = Int(f[1]), b = Int(f[2]), r = Int(f[3]);
    if (!id || !a || !b || !r) continue;
    const Mst_Building* mst = owner->GetMstBuilding(*id);
    if (!mst || mst->category != int(ORMAccessMst::BuildingCategory::decoration)) continue;
    out.push_back({*id, *a, *b, *r == 1, mst});
  }
  return out;
}

// Ids 3, 7 and 12 give "3_7_12". The order is part of the key, so the same sets in another order
// count as a changed catalogue.
std::string ExhibitionSaleManager::CatalogueKey(const std::vector<ExhibitionSaleDto>& list) {
  std::string key;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) key += "_";
    key += std::to_string(list[i].id);
  }
  return key;
}

std::string ExhibitionSaleManager::DisplayName(const ExhibitionSaleDto& set) {
  const bool jp = Japanese();
  // An empty name falls back to the general text of the same language, not to the name in the
  // other one.
  const std::string& name = jp ? set.nameJp : set.nameEn;
  if (!name.empty()) return name;
  return jp ? "装飾品セット" : "Decoration set";
}

std::string ExhibitionSaleManager::DisplayText(const ExhibitionSaleDto& set) {
  return Japanese() ? set.textJp : set.textEn;
}

void ExhibitionSaleManager::InsertHistory(History category, int mstId, int useCoin,
                                          int useDiamond) {
  // No callbacks are passed, so the game goes on without learning whether the entry was stored.
  Velkor::JsonManager::Create(
      URL::InsertHistoryExhibitionSale(), nullptr, nullptr, nullptr,
      {PostDeviceId, Global::deviceId, PostCategory, std::to_string(int(category)), PostMstId,
       std::to_string(mstId), PostUseCoin, std::to_string(useCoin), PostUseDiamond,
       std::to_string(useDiamond)})
      ->Start();
}

// ---- the town start and the catalogue

void ExhibitionSaleManager::Start() {
  S().instance = this;
  IsMove() = false;
  // SwitchViews toggles these states instead of setting them, so the town and market sides must
  // start out opposite to each other. If one of them began in the wrong state, it would stay wrong
  // after each fade.
  Enable(_cityCamera, true);
  if (_cityTouchMove) _cityTouchMove->stop = false;
  Show(_cityObject, true);
  Show(_exhibitionSaleCollision, false);
  Enable(_exhibitionCamera, false);
  if (_exhibitionTouchMove) _exhibitionTouchMove->stop = true;
  Show(_exhibitionObject, false);
  Show(_exhibitionUI, false);
  if (_fadePanel) _fadePanel->gameObject()->SetActive(false);
  _visitMode = PostManager::VisitMode();
  // A visit ends here: the merchant is hidden and no catalogue is requested.
  if (_visitMode) {
    Show(_merchantObject, false);
    return;
  }
  RequestCatalogue(false);
}

void ExhibitionSaleManager::OnDestroy() {
  // The check keeps a manager that is destroyed late from clearing the entry of one that has
  // started since.
  if (S().instance.get() == this) S().instance = nullptr;
}

void ExhibitionSaleManager::RequestCatalogue(bool fromMerchant) {
  // Makes Click ignore further taps until the reply or the failure resets it.
  _isConnect = true;
  // The reply can arrive after the scene is gone, so the callbacks hold a Ref and test it instead
  // of capturing a bare pointer.
  engine::Ref<ExhibitionSaleManager> self(this);
  Velkor::JsonManager::Create(
      URL::GetExhibitionSale(),
      [self, fromMerchant](Velkor::JsonOperation& op) {
        if (self) self->CatalogueArrived(op, fromMerchant);
      },
      [self, fromMerchant](Velkor::JsonOperation&) {
        if (!self) return;
        self->_isConnect = false;
        if (fromMerchant && self->_failureWindow) self->_failureWindow->Open();
      },
      nullptr, {PostDeviceId, Global::deviceId})
      ->Start();
}

void ExhibitionSaleManager::CatalogueArrived(Velkor::JsonOperation& op, bool fromMerchant) {
  _isConnect = false;
  // An empty or unreadable reply leaves the earlier list in place, and a merchant tap can then
  // still open the market with it.
  if (auto reply = op.GetJson<ExhibitionSaleJson>(); reply && !reply->exhibitionSale.empty()) {
    _exhibitionSaleList = reply->exhibitionSale;
    if (!fromMerchant) {
      // Only the request made at the start compares keys. The new key is saved before the flag is
      // set, so the same catalogue does not raise the flag again at the next start.
      const std::string key = CatalogueKey(*_exhibitionSaleList);
      if (key != platform::PlayerPrefs::GetString(oldMarketDataKey)) {
        platform::PlayerPrefs::SetString(oldMarketDataKey, key);
        platform::PlayerPrefs::Save();
        if (SaveData* owner = Owner()) owner->SetNewMarketFlag(true);
      }
    }
  }
  if (!fromMerchant || !_exhibitionSaleList) return;
  // The highest needVer decides for the whole market: one set that needs a newer app opens the
  // update window, and no slot is shown.
  int newest = 0;
  for (const ExhibitionSaleDto& set : *_exhibitionSaleList) newest = std::max(newest, set.needVer);
  if (newest > AppVersion) {
    if (_updateWindow) _updateWindow->Open();
    return;
  }
  engine::Ref<ExhibitionSaleManager> self(this);
  StartFade([self] {
    if (self) self->CreateDisplays();
  });
}

void ExhibitionSaleManager::Update() {
  if (_visitMode) return;
  // Checked each frame, so the merchant appears as soon as both the catalogue and the level are
  // there, in whichever order they come.
  Show(_merchantObject, _exhibitionSaleList.has_value() && CheckExhibitionSaleLevel());
}

void ExhibitionSaleManager::Click() {
  if (_isConnect || _visitMode || _fading) return;
  RequestCatalogue(true);
}

void ExhibitionSaleManager::ClickBack() {
  if (_fading) return;
  // No action is needed on the way back, since the fade itself switches the views.
  StartFade(nullptr);
}

void ExhibitionSaleManager::OpenStore() {
  if (auto opened = platform::LinkOpener::Open(URL::StoreURL()); !opened)
    Debug::LogWarning("store page: " + opened.error);
}

// ---- the fade

void ExhibitionSaleManager::StartFade(std::function<void()> action) {
  _fadeMiddleAction = std::move(action);
  // Raised before the coroutine starts, so the click handlers that test it refuse further taps
  // from this moment on.
  _fading = true;
  StartCoroutine(Fade());
}

void ExhibitionSaleManager::SwitchViews() {
  auto flip = [](const engine::Ref<engine::GameObject>& o) {
    if (o) o->SetActive(!o->activeSelf());
  };
  // Each call inverts the current state, so the first fade opens the market and the next one
  // returns to the town.
  if (_cityCamera) Enable(_cityCamera, !_cityCamera->enabled());
  if (_cityTouchMove) _cityTouchMove->stop = !_cityTouchMove->stop;
  flip(_cityFooter);
  flip(_exhibitionSaleCollision);
  if (_exhibitionCamera) Enable(_exhibitionCamera, !_exhibitionCamera->enabled());
  if (_exhibitionTouchMove) _exhibitionTouchMove->stop = !_exhibitionTouchMove->stop;
  flip(_exhibitionObject);
  flip(_exhibitionUI);
  if (_cityTouchMove) _cityTouchMove->SetDefault();
  if (_exhibitionTouchMove) _exhibitionTouchMove->SetDefault();
}

// Fades the panel in, switches the views behind it, runs the stored action and fades the panel out
// again. _fading stays set until the very end, so taps are also refused while the new view is
// appearing.
engine::Routine ExhibitionSaleManager::Fade() {
  if (_fadePanel) _fadePanel->gameObject()->SetActive(true);
  _fadeCount = 0;
  auto alpha = [this](float from, float to) {
    // The factor 2 ends the ramp at 0.5 s: at 0.25 s the alpha is halfway between from and to, and
    // after 0.5 s it stays at its end value.
    if (_fadePanel) _fadePanel->alpha = from + (to - from) * std::clamp(2 * _fadeCount, 0.0f, 1.0f);
  };
  while (_fadeCount < fadeTime) {
    alpha(0, 1);
    _fadeCount += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  // The last frame can overshoot or fall short of the ramp's end, so the count is set to fadeTime
  // and the alpha is written once more.
  _fadeCount = fadeTime;
  alpha(0, 1);
  SwitchViews();
  // The action may start another fade's middle step; take it first.
  if (auto action = std::move(_fadeMiddleAction)) {
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. This comes
    // before the call so that it can't wipe an action stored by the call itself.
    _fadeMiddleAction = nullptr;
    action();
  }
  _fadeCount = 0;
  while (_fadeCount < fadeTime) {
    alpha(1, 0);
    _fadeCount += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  _fadeCount = fadeTime;
  alpha(1, 0);
  if (_fadePanel) _fadePanel->gameObject()->SetActive(false);
  _fading = false;
}

// ---- the market view

void ExhibitionSaleManager::CreateDisplays() {
  if (SaveData* owner = Owner()) owner->SetNewMarketFlag(false);
  // The slots set the bound: sets beyond the last slot are not shown, and slots beyond the last
  // set are cleared.
  for (size_t i = 0; i < _exhibisionSaleProducts.size(); ++i) {
    ExhibisionSaleProduct* slot = _exhibisionSaleProducts[i].get();
    if (!slot) continue;
    // Set before Initialize, because the slot's Click does nothing without its manager.
    slot->_exhibitionSaleManager = this;
    if (_exhibitionSaleList && i < _exhibitionSaleList->size())
      slot->Initialize(&(*_exhibitionSaleList)[i]);
    else
      slot->Initialize(nullptr);
  }
  InsertHistory(History::Enter, 0, 0, 0);
}

void ExhibitionSaleManager::Select(const ExhibitionSaleDto& set, engine::Vector3 slotLocal) {
  // Keeps a copy, which is the set that ClickBuy later charges for and creates.
  _currentExhibitionSaleDto = set;
  if (_exhibitionTouchMove)
    _exhibitionTouchMove->SetZoom({slotLocal.x, slotLocal.y - 60, slotLocal.z});
  if (_nameLabel) _nameLabel->set_text(DisplayName(set));
  int coin = 0, diamond = 0;
  size_t used = 0;
  for (const Entry& e : ParseArrangement(set.data)) {
    // Adds up what the pieces cost one by one, for the "before" prices: money_type 0 counts as
    // coins and 1 as diamonds. A piece of another type adds nothing and gets no tile.
    if (e.mst->money_type == 0)
      coin += e.mst->money;
    else if (e.mst->money_type == 1)
      diamond += e.mst->money;
    else
      continue;
    if (!_buildingItemBase) continue;
    // Tiles are kept from one opening to the next and cloned only when they run out. After a set
    // of five, a set of three reuses the first three, and the loop below hides the other two.
    if (used >= _buildingItemList.size()) {
      BuildingItem* tile =
          engine::Instantiate(_buildingItemBase.get(), _buildingItemBase->transform().parent());
      _buildingItemList.emplace_back(tile);
    }
    BuildingItem* tile = _buildingItemList[used++].get();
    if (!tile) continue;
    tile->gameObject()->SetActive(true);
    tile->Initialize(e.id);
  }
  for (size_t i = used; i < _buildingItemList.size(); ++i)
    if (_buildingItemList[i]) _buildingItemList[i]->gameObject()->SetActive(false);
  if (_buildingItemBase) _buildingItemBase->gameObject()->SetActive(false);
  // Comes after the tiles have been shown or hidden, so the layout is made from the final
  // selection.
  if (_buildingItemGrid) _buildingItemGrid->Reposition();
  SetPrices(set, coin, diamond);
  if (_textLabel) _textLabel->set_text(DisplayText(set));
  Show(_soonChangeObject, set.soonChange == 1);
  if (_confirmationWindow) _confirmationWindow->Open();
  InsertHistory(History::View, set.id, 0, 0);
}

void ExhibitionSaleManager::SetPrices(const ExhibitionSaleDto& set, int regularCoin,
                                      int regularDiamond) {
  auto pair = [](engine::ui::Label* before, engine::ui::Label* after,
                 const engine::Ref<engine::GameObject>& beforeObject,
                 const engine::Ref<engine::GameObject>& afterObject, int regular, int price) {
    if (before) before->set_text(std::to_string(regular));
    if (after) after->set_text(std::to_string(price));
    // A currency is hidden only when both amounts are 0. Pieces worth 6000 coins in a set that
    // costs no coins still show 6000 and 0.
    const bool on = regular > 0 || price > 0;
    Show(beforeObject, on);
    Show(afterObject, on);
  };
  pair(_coinBeforeLabel.get(), _coinAfterLabel.get(), _coinBeforeObject, _coinAfterObject,
       regularCoin, set.coin);
  pair(_diamondBeforeLabel.get(), _diamondAfterLabel.get(), _diamondBeforeObject,
       _diamondAfterObject, regularDiamond, set.diamond);
  if (_beforeObjectGrid) _beforeObjectGrid->Reposition();
  if (_afterObjectGrid) _afterObjectGrid->Reposition();
}

void ExhibitionSaleManager::CloseConfirmation() {
  if (_exhibitionTouchMove) _exhibitionTouchMove->ReturnZoom();
  if (_confirmationWindow) _confirmationWindow->Close();
}

void ExhibitionSaleManager::ClickBuy() {
  if (!_currentExhibitionSaleDto || _fading) return;
  // Both currencies are checked before anything starts, so a set that costs coins and diamonds
  // goes ahead only if both checks pass.
  const ExhibitionSaleDto& set = *_currentExhibitionSaleDto;
  // Diamonds 0, coins 1.
  if (set.diamond > 0 &&
      !BuyDiamondWindow::CheckCurrency(true, 0, set.diamond, _buyDiamondWindow.get()))
    return;
  if (set.coin > 0 && !BuyDiamondWindow::CheckCurrency(true, 1, set.coin, _buyDiamondWindow.get()))
    return;
  // The zoom is not returned here as in CloseConfirmation; SwitchViews calls SetDefault on the
  // market's touch handling during the fade.
  if (_confirmationWindow) _confirmationWindow->Close();
  engine::Ref<ExhibitionSaleManager> self(this);
  // CreateSet runs after the views have been switched, so the set is created with the town view
  // already active.
  StartFade([self] {
    if (self) self->CreateSet();
  });
}

const engine::MethodTable* ExhibitionSaleManager::GetMethods() const {
  // Built on the first call and shared by all instances, so it holds only names and member
  // pointers. A method missing from the table can't be found by its name here.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Click", &ExhibitionSaleManager::Click),
          engine::Method("ClickBack", &ExhibitionSaleManager::ClickBack),
          engine::Method("ClickBuy", &ExhibitionSaleManager::ClickBuy),
          engine::Method("CloseConfirmation", &ExhibitionSaleManager::CloseConfirmation),
          engine::Method("OpenStore", &ExhibitionSaleManager::OpenStore),
          engine::Method("FinishWork", &ExhibitionSaleManager::FinishWork),
          engine::Method("CancelWork", &ExhibitionSaleManager::CancelWork),
          engine::Method("ReverseWork", &ExhibitionSaleManager::ReverseWork),
      });
  return &table;
}
