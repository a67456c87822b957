/*
 * Runs the video wheel from the server's prize rows to the grant. One static record holds the
 * loaded rows and the flags, so the load reply, the shell's hooks and the wheel component share
 * them. A watched video leads through UnityAdsResult and TouchStart to CreateTarget, which turns
 * rows into categoryList. CatStart picks a sector from that list, and the base wheel's OnStop and
 * OnEndFinish callbacks lead to GetItem. The wait written there is shown by UpdateDisplay and can
 * be cleared by ClickOk.
 */
#include "shop/roulette_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/url.h"
#include "shell/localization_custom.h"
#include "shell/shell_links.h"
#include "shop/daily_mission_manager.h"
#include "shop/diamond_shop.h"
#include "shop/shop_hooks.h"
#include "state/save_data.h"

// Pairs each JSON key with its field. The strings are the keys of the reply, so a field can be
// renamed freely but a string cannot.
constexpr auto RouletteManager::Category::Members() {
  using C = Category;
  using platform::Member;
  return platform::MemberList(Member("id", &C::id), Member("gacca_id", &C::gacca_id),
                              Member("weight", &C::weight), Member("piece_id", &C::piece_id),
                              Member("piece_weight", &C::piece_weight), Member("name", &C::name),
                              Member("e_cat", &C::e_cat), Member("e_id", &C::e_id),
                              Member("e_vol", &C::e_vol), Member("rare", &C::rare));
}

constexpr auto RouletteManager::LoadRouletteList::Members() {
  return platform::MemberList(platform::Member("gacca_list", &LoadRouletteList::gacca_list));
}

namespace {

using Cat = BuyDiamondWindow::Category;

struct WheelStatics {
  std::vector<RouletteManager::Category> list;
  bool bonus = false, adsOk = false, animation = false, board3D = true;
};
WheelStatics& S() {
  return ResetStatic<WheelStatics>();
}

// Without a save this answers false, so CreateTarget then keeps pet rows in the draw.
bool OwnsPet(int itemId) {
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  return std::any_of(owner->tbl_user_catList.begin(), owner->tbl_user_catList.end(),
                     [&](const Tbl_User_Item& r) { return r.item_id == itemId; });
}

// Both ends belong to the range: 31 and 69 are granted when the wheel ends, 30 and 70 as soon as
// the board stops.
bool Deferred(int category) {
  return category >= 31 && category <= 69;
}

}  // namespace

std::vector<RouletteManager::Category>& RouletteManager::roulette_list() {
  return S().list;
}
bool& RouletteManager::RouletteBonusFlag() {
  return S().bonus;
}
bool& RouletteManager::UnityAdsOK() {
  return S().adsOk;
}
bool& RouletteManager::AnimationNow() {
  return S().animation;
}
bool& RouletteManager::board3DFlag() {
  return S().board3D;
}

void RouletteManager::LoadRoulettePelorin() {
  JsonManager::Create(
      URL::LoadGaccaList(),
      [](JsonOperation& op) {
        auto reply = op.GetJson<LoadRouletteList>();
        // An unreadable reply and an empty list both switch the wheel off. Rows from an earlier
        // load stay in roulette_list, but the flag keeps the entry button hidden.
        if (!reply || reply->gacca_list.empty()) {
          RouletteBonusFlag() = false;
          return;
        }
        roulette_list() = reply->gacca_list;
        RouletteBonusFlag() = true;
      },
      [](JsonOperation&) { RouletteBonusFlag() = false; }, nullptr, {"device_id", Global::deviceId})
      ->Start();
}

bool RouletteManager::RouletteVideoActive() {
  SaveData* owner = SaveData::instance();
  if (!owner || !RouletteBonusFlag() || !DiamondShop::PelorinRouletteActive()) return false;
  // Tutorial step 20 is still too early and 21 passes; the level id must likewise be 3 or more.
  if (owner->data.tutorial <= 20) return false;
  const Mst_User_Level* level = owner->GetLevel().currentLevel;
  return level && level->id > 2;
}

void RouletteManager::RegisterHooks() {
  auto& shell = shell_links::Hooks();
  shell.loadRoulettePelorin = [] { LoadRoulettePelorin(); };
  shell.rouletteAnimationNow = [] { return AnimationNow(); };
  shell.rouletteBonusFlag = [] { return RouletteBonusFlag(); };
}

std::optional<int> RouletteManager::PayOffer(float wait, int shorter, int rate) {
  // A rate below one second would divide by nothing worth asking for.
  if (wait <= 0 || shorter != 0 || rate < 1) return std::nullopt;
  // Rounds up, so a part of a unit costs a whole diamond: 601 seconds at 300 a diamond give 2.003
  // and ask 3.
  return std::max(0, int(std::ceil(double(wait) / rate)));
}

// ---- starting

void RouletteManager::TouchStart() {
  // A tap on the entry finds the flag unset and opens the explanation; UnityAdsResult later sets
  // the flag and calls again to build the wheel.
  if (!UnityAdsOK()) {
    if (MessageWindow* w = loginWindow.get()) {
      w->text(LocalizationCustom::Get("332", LocalizationCustom::LocalizeType::Normal));
      w->Open();
    }
    shop_hooks::CallIf(shop_hooks::Hooks().openPaperTutorial,
                       shop_hooks::PaperTutorialType::Roulette);
    return;
  }
  // Spent before the build, so one video pays for one wheel. AnimationNow stays true until GetItem
  // grants the prize or CreateTarget finds no sector.
  UnityAdsOK() = false;
  AnimationNow() = true;
  ShowPanel();
  CreateTarget(DiamondShop::PelorinRouletteGaccaId());
  // ClickOk sets this to 2, so two wheels must be started before PayOffer makes an offer again: 2,
  // 1, 0.
  if (SaveData* owner = SaveData::instance(); owner && owner->data.rouletteVideoShorter > 0)
    --owner->data.rouletteVideoShorter;
}

void RouletteManager::UnityAdsResult() {
  // Must be set before the call, or TouchStart would open the explanation again.
  UnityAdsOK() = true;
  TouchStart();
  if (MessageWindow* w = loginWindow.get()) w->Close();
}

// Builds wheel id 2 without spending the video flag or counting down rouletteVideoShorter.
void RouletteManager::TwitterSuccsess() {
  ShowPanel();
  if (MessageWindow* w = getItemWindowfirst.get()) w->Close();
  CreateTarget(2);
}

void RouletteManager::CreateTarget(int gaccaId) {
  BeginBuild();
  std::vector<CategoryPiece> pieces;
  if (!roulette_list().empty()) {
    categoryList.clear();
    for (const Category& row : roulette_list()) {
      // rare acts as the lowest app version a row is for: with kAppVersion 45, a row of 45 stays
      // and one of 46 is left out.
      if (row.gacca_id != gaccaId || row.rare > kAppVersion || row.piece_id < 1) continue;
      // Owned pets drop out before the draw; a sector whose rows all drop out is not made.
      if (row.e_cat == int(Cat::Cat) && OwnsPet(row.e_id)) continue;
      auto it = std::find_if(pieces.begin(), pieces.end(),
                             [&](const CategoryPiece& p) { return p.p_id == row.piece_id; });
      if (it == pieces.end()) {
        // The first row kept for a piece_id sets the sector's weight; the weight of later rows in
        // that piece is ignored.
        pieces.push_back({row.gacca_id, row.piece_id, float(row.weight), {}, {}, {}, {}, {}});
        it = pieces.end() - 1;
      }
      // The five vectors grow together, so one index reads one row across them.
      it->id.push_back(row.id);
      it->p_weight.push_back(row.piece_weight);
      it->category.push_back(row.e_cat);
      it->itemId.push_back(row.e_id);
      it->itemNum.push_back(row.e_vol);
    }
    for (const CategoryPiece& p : pieces) {
      // The prize inside a sector is drawn now by piece_weight, while the sector's own weight
      // waits for CatStart. Rows of 1 and 3 in a sector of weight 40 compete here, and the winner
      // enters the spin with 40.
      const size_t m = size_t(roulette::DrawRow(p.p_weight));
      Category c;
      c.id = p.id[m];
      c.e_cat = p.category[m];
      c.e_id = p.itemId[m];
      c.e_vol = p.itemNum[m];
      c.gacca_id = gaccaId;
      c.weight = int(p.percentage);
      categoryList.push_back(c);
    }
  }
  if (categoryList.empty()) {
    // No sector: the wheel closes; nothing spins, is granted or waits.
    HidePanel();
    AnimationNow() = false;
    return;
  }
  std::vector<Face> faces;
  for (size_t j = 0; j < categoryList.size(); ++j) {
    const Category& c = categoryList[j];
    faces.push_back({Cat(c.e_cat), c.e_id, c.e_vol, false, j % 2 == 1 ? frameColor1 : frameColor2});
  }
  Lay(faces);
}

void RouletteManager::CatStart() {
  if (categoryList.empty() || RouletteFlag) return;
  std::vector<int> weights;
  for (const Category& c : categoryList) weights.push_back(c.weight);
  // The sector is chosen before the board moves; the random fraction only varies the angle within
  // it. If none can be drawn, BeginSpin receives an empty angle.
  std::optional<float> angle;
  if (auto i = roulette::DrawSector(weights))
    angle = roulette::SectorAngle(*i, int(categoryList.size()), engine::Random::Range(0.0f, 1.0f));
  BeginSpin(angle);
}

// ---- the result and the grant

void RouletteManager::EnterItem() {
  if (targetNo < 0 || size_t(targetNo) >= categoryList.size()) return;
  const Category& c = categoryList[size_t(targetNo)];
  ShowResult(Cat(c.e_cat), c.e_id, c.e_vol);
  if (engine::GameObject* building = buildingObject.get())
    building->SetActive(c.e_cat == int(Cat::Kitchen) || c.e_cat == int(Cat::Table) ||
                        c.e_cat == int(Cat::Decoration));
  GetItem(false);
}

// Called with false when the board stops and with true at the end. The Deferred comparison lets
// one of the two through, so a prize is granted and logged once.
void RouletteManager::GetItem(bool deferred) {
  if (targetNo < 0 || size_t(targetNo) >= categoryList.size()) return;
  const Category& c = categoryList[size_t(targetNo)];
  if (Deferred(c.e_cat) != deferred) return;
  // With e_vol 5 AddItem receives 5; with e_vol 0 and e_id 12 it receives 12. Food passes e_id
  // instead and puts its count, at least 1, in foodNum.
  int amount = c.e_vol > 0 ? c.e_vol : c.e_id;
  int foodNum = 0;
  if (c.e_cat == int(Cat::Food)) {
    amount = c.e_id;
    foodNum = std::max(c.e_vol, 1);
  }
  BuyDiamondButton* grant = buyDiamondButtonDummy.get();
  const int result = grant ? grant->AddItem(Cat(c.e_cat), amount, true, deferred, foodNum) : -1;
  SaveData* owner = SaveData::instance();
  if (owner) owner->data.rouletteVideoTimer = float(DiamondShop::PelorinRouletteTime());
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::PlayRoulette, 1);
  if (const auto& city = shop_hooks::Hooks().cityMissionProgress)
    city(shop_hooks::CityMissionType::PlayRoulette, 1);
  // The figure before the grant is worked back from the one after: result 120 with e_vol 20 logs
  // 100 and 120.
  BuyDiamondWindow::SendUserItemsData(c.e_cat, int(BuyDiamondWindow::ItemId::VideoRoulette), c.e_id,
                                      c.e_vol, result - c.e_vol, result, c.id, c.weight,
                                      owner ? owner->data.diamondPoint : 0);
  AnimationNow() = false;
}

// ---- the wait

void RouletteManager::UpdateDisplay() {
  const bool ready = !RouletteFlag && rouletteOkFlag;
  if (engine::GameObject* b = baloon.get()) b->SetActive(ready);
  if (engine::Collider2D* c = startButtonCollider.get()) c->set_enabled(ready);
  if (engine::ui::Label* l = baloonLabel.get())
    l->set_text(LocalizationCustom::Text("330", LocalizationCustom::LocalizeType::Normal));
  const bool active = RouletteVideoActive();
  if (engine::GameObject* button = rouletteButtonObject.get()) button->SetActive(active);
  SaveData* owner = SaveData::instance();
  if (!active || AnimationNow() || !owner) return;
  const float t = owner->data.rouletteVideoTimer;
  if (engine::GameObject* o = timeObject.get()) o->SetActive(t > 0);
  // Ready means exactly 0, so a countdown has to land on 0 and not pass below it.
  if (engine::GameObject* o = readyObject.get()) o->SetActive(t == 0);
  // Rounded down: with 0.4 seconds left the text is that of 0, yet the button stays off.
  const std::string time = SaveData::TimeConvertToString(int(std::floor(t)));
  if (t > 0)
    if (engine::ui::Label* l = timeLabel.get()) l->set_text(time);
  if (engine::ui::Label* l = timeAndYesLabel.get()) l->set_text(t > 0 ? time : "OK");
  for (auto& s : halfAlphaSpriteList)
    if (engine::ui::SpriteWidget* sprite = s.get())
      sprite->color = t > 0 ? halfAlpha : engine::Color::white();
  if (engine::Collider2D* c = yesButtonCollider.get()) c->set_enabled(t == 0);
  const std::optional<int> offer =
      PayOffer(t, owner->data.rouletteVideoShorter, DiamondShop::PelorinRouletteShorter());
  if (engine::GameObject* o = shorterButtonObject.get()) o->SetActive(offer.has_value());
  if (offer) {
    // Kept for ClickOk, which charges the price last shown.
    payValue = *offer;
    if (engine::ui::Label* l = shorterPayNumLabel.get()) l->set_text(std::to_string(payValue));
  }
  if (t == 0) {
    if (MessageWindow* w = shorterWindow.get(); w && w->IsOpen()) w->Close();
    if (MessageWindow* w = confirmWindow.get(); w && w->IsOpen()) w->Close();
  }
}

void RouletteManager::ClickOk() {
  BuyCheckWindow* prompt = buyDiamondWindow ? buyDiamondWindow->checkWindow.get() : nullptr;
  if (!BuyDiamondWindow::CheckCurrency(true, 0, payValue, prompt)) return;
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // Copied before the reset, because the log below reports how much wait was cleared.
  const float t = owner->data.rouletteVideoTimer;
  owner->data.diamondPoint -= payValue;
  owner->data.rouletteVideoTimer = 0;
  owner->data.rouletteVideoShorter = 2;
  owner->Save();
  // The old balance is rebuilt by addition: 50 diamonds less a payment of 3 leave 47, logged as 3,
  // 50 and 47.
  BuyDiamondWindow::SendUserItemsData(
      int(Cat::None), int(BuyDiamondWindow::ItemId::VideoRouletteShorter), 0, int(t), 0, 0,
      payValue, payValue + owner->data.diamondPoint, owner->data.diamondPoint);
}

const engine::MethodTable* RouletteManager::GetMethods() const {
  using R = RouletteManager;
  // Buttons reach these methods by string, so a name here must match the one given to
  // TouchMessage.
  static const engine::MethodTable table(
      RouletteWheel::GetMethods(),
      {engine::Method("TouchStart", &R::TouchStart), engine::Method("CatStart", &R::CatStart),
       engine::Method("ClickOk", &R::ClickOk), engine::Method("UnityAdsResult", &R::UnityAdsResult),
       engine::Method("TwitterSuccsess", &R::TwitterSuccsess)});
  return &table;
}
