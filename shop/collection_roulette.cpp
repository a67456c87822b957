/*
 * Runs a prize wheel from a flat table of rows: rows with the same positive piece_id form a
 * sector, a spin picks a sector by percentage, and a second draw picks one of its rows by piece
 * weight. The row with piece_id 0 carries the price, and negative ids are fallbacks for sectors
 * with nothing left to win. Table, price and pay item are shared statics, and a server reply may
 * replace the table. CreateTarget builds categoryList, which the later steps index with targetNo
 * and pieceListNo, so a build and a finished spin must come before a grant.
 */
#include "shop/collection_roulette.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/url.h"
#include "platform/settings.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

// The strings are the keys of the JSON reply; a field may be renamed freely, its key may not.
constexpr auto CollectionRoulette::RouletteList::Members() {
  using R = RouletteList;
  using platform::Member;
  return platform::MemberList(Member("id", &R::id), Member("gacca_id", &R::gacca_id),
                              Member("piece_id", &R::piece_id),
                              Member("piece_weight", &R::piece_weight), Member("name", &R::name),
                              Member("weight", &R::weight), Member("e_cat", &R::e_cat),
                              Member("e_id", &R::e_id), Member("e_vol", &R::e_vol));
}

constexpr auto CollectionRoulette::LoadRouletteList::Members() {
  return platform::MemberList(platform::Member("gacca_list", &LoadRouletteList::gacca_list));
}

namespace {

using Cat = BuyDiamondWindow::Category;
using Row = CollectionRoulette::RouletteList;
using Slot = LocalizationCustom::LocalizeType;

// The member initialisers are the values the accessors below return until a reply or a price row
// changes them.
struct CollectionStatics {
  std::vector<Row> list = CollectionRoulette::DefaultList();
  int price = CollectionRoulette::DefaultRoulettePrice;
  int payItem = int(Cat::Coin);
  bool board3D = true;
};
CollectionStatics& S() {
  return ResetStatic<CollectionStatics>();
}

// Decides which prizes leave the wheel. Collection ids count from 1 and the counts from 0, so item
// 5 is looked up at index 4. Categories other than these two never count as owned and can be won
// again and again; without a record nothing is owned.
bool Owned(const Row& row) {
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  if (row.e_cat == int(Cat::Collection)) {
    const auto& counts = owner->collectionNumList;
    return row.e_id >= 1 && size_t(row.e_id) <= counts.size() && counts[size_t(row.e_id - 1)] > 0;
  }
  if (row.e_cat == int(Cat::Cat))
    return std::any_of(owner->tbl_user_catList.begin(), owner->tbl_user_catList.end(),
                       [&](const Tbl_User_Item& r) { return r.item_id == row.e_id; });
  return false;
}

// In this row weight means the price and e_cat the currency. The pointer leads into the shared
// table and is invalid once a reply replaces it.
const Row* PriceRow() {
  for (const Row& r : CollectionRoulette::roulette_list())
    if (r.piece_id == 0) return &r;
  return nullptr;
}

}  // namespace

// Rows of one sector repeat the same weight, because the sector takes it from whichever unowned
// row comes first. Sectors 1 to 8 weigh 5 + 45 + 5 + 15 + 1 + 20 + 1 + 8 = 100, and the fallbacks
// -1, -3, -5 and -7 weigh as much as the sectors they replace, so the total stays 100.
const std::vector<Row>& CollectionRoulette::DefaultList() {
  constexpr int C = int(Cat::Coin), L = int(Cat::LifeUp), D = int(Cat::Diamond),
                K = int(Cat::Collection);
  const char* kCollect = "コレクション";
  // id, piece, piece weight, name, weight, category, item, amount.
  static const std::vector<Row> rows = {
      {0, 1, 0, -1, "ガチャ価格", 300, C, -1, -1}, {1, 1, 1, 30, kCollect, 5, K, 5, 0},
      {2, 1, 1, 25, kCollect, 5, K, 6, 0},         {3, 1, 1, 15, kCollect, 5, K, 7, 0},
      {4, 1, 1, 10, kCollect, 5, K, 8, 0},         {5, 1, 2, -1, "コイン", 45, C, -1, 150},
      {6, 1, 3, 15, kCollect, 5, K, 15, 0},        {7, 1, 3, 10, kCollect, 5, K, 16, 0},
      {8, 1, 3, 10, kCollect, 5, K, 17, 0},        {9, 1, 3, 10, kCollect, 5, K, 18, 0},
      {10, 1, 3, 35, kCollect, 5, K, 14, 0},       {11, 1, 4, -1, "コイン", 15, C, -1, 300},
      {12, 1, 5, 20, kCollect, 1, K, 19, 0},       {13, 1, 6, -1, "ハート", 20, L, -1, 3},
      {14, 1, 7, 20, kCollect, 1, K, 20, 0},       {15, 1, 8, -1, "チーズ", 8, D, -1, 1},
      {16, 1, -1, -1, "チーズ", 5, D, -1, 1},      {17, 1, -3, -1, "チーズ", 5, D, -1, 1},
      {18, 1, -5, -1, "チーズ", 1, D, -1, 2},      {19, 1, -7, -1, "チーズ", 1, D, -1, 2},
      {20, 1, 1, 10, kCollect, 5, K, 21, 0},       {21, 1, 1, 10, kCollect, 5, K, 22, 0},
      {22, 1, 3, 10, kCollect, 5, K, 23, 0},       {23, 1, 3, 10, kCollect, 5, K, 24, 0},
      {24, 1, 5, 20, kCollect, 1, K, 25, 0},       {25, 1, 5, 20, kCollect, 1, K, 26, 0},
      {26, 1, 5, 20, kCollect, 1, K, 27, 0},       {27, 1, 5, 20, kCollect, 1, K, 28, 0},
      {28, 1, 7, 20, kCollect, 1, K, 29, 0},       {29, 1, 7, 20, kCollect, 1, K, 30, 0},
      {30, 1, 7, 20, kCollect, 1, K, 31, 0},       {31, 1, 7, 20, kCollect, 1, K, 32, 0},
  };
  return rows;
}

std::vector<Row>& CollectionRoulette::roulette_list() {
  return S().list;
}
int& CollectionRoulette::RoulettePrice() {
  return S().price;
}
int& CollectionRoulette::PayItem() {
  return S().payItem;
}
bool& CollectionRoulette::board3DFlag() {
  return S().board3D;
}

std::string CollectionRoulette::ShareText() {
  static const platform::Setting android(
      AndroidStoreKey, "https://play.google.com/store/apps/details?id=com.tarnwick.pelorin");
  static const platform::Setting ios(IOSStoreKey, "https://apps.apple.com/app/id0000000000");
  return LocalizationCustom::Get("329", Slot::Normal) + "\n\nAndroid\n" + android.Get() +
         "\n\niOS\n" + ios.Get() + "\n\n#pelorin_game";
}

void CollectionRoulette::Start() {
  tweetText = ShareText();
  MainManager* m = MainManager::instance();
  if (m && !m->catFlag())
    if (engine::GameObject* cat = catIconSprite.get()) cat->SetActive(false);
  LoadCollectionRoulette();
  UpdateGachaPrice();
}

// A failed request, an unreadable reply or an empty list leaves the present table in use. The
// handler captures nothing and writes only to the shared table, so it does not depend on this
// wheel still existing.
void CollectionRoulette::LoadCollectionRoulette() {
  JsonManager::Create(
      URL::LoadGaccaList(),
      [](JsonOperation& op) {
        auto reply = op.GetJson<LoadRouletteList>();
        if (reply && !reply->gacca_list.empty()) roulette_list() = reply->gacca_list;
      },
      [](JsonOperation&) {}, nullptr, {"device_id", Global::deviceId})
      ->Start();
}

void CollectionRoulette::UpdateGachaPrice() {
  // UpdateDisplay calls this every frame; once a price row has been found the flag ends the work
  // here.
  if (LoadGachaPriceFlag) return;
  const Row* row = PriceRow();
  if (!row) return;
  // The built-in row gives 300 coins, shown as "x300".
  RoulettePrice() = row->weight;
  PayItem() = row->e_cat;
  if (engine::ui::Label* l = priceLabel.get())
    l->set_text(std::string("x").append(std::to_string(RoulettePrice())));
  LoadGachaPriceFlag = true;
}

void CollectionRoulette::UpdateDisplay() {
  if (engine::Collider2D* c = startButtonCollider.get())
    c->set_enabled(!RouletteFlag && rouletteOkFlag);
  // Every frame: the table's own texts, not copies of them.
  if (engine::ui::Label* l = baloonLabel.get())
    l->set_text(LocalizationCustom::Text("330", Slot::Normal));
  if (engine::ui::Label* l = rouletteButtonLabel.get())
    l->set_text(LocalizationCustom::Text("331", Slot::Normal));
  if (MessageWindow* w = loginWindow.get()) w->text(LocalizationCustom::Text("332", Slot::Normal));
  UpdateGachaPrice();
  if (engine::ui::Label* l = coinNum.get())
    if (SaveData* owner = SaveData::instance()) l->set_text(std::to_string(owner->data.coinNum));
}

void CollectionRoulette::OpenCollectionRouletteWindow() {
  // Without a price row there is nothing valid to charge, so the purchase window stays shut.
  if (!LoadGachaPriceFlag) return;
  BuyDiamondButton::UpdatePrice(BuyDiamondButton::ItemType::CollectionGacha, RoulettePrice(),
                                PayItem() != int(Cat::Coin));
  BuyDiamondWindow::SetSpriteName(payItemSprite.get(), Cat(PayItem()), -1, false);
  if (BuyDiamondButton* b = collectionRouletteButton.get()) b->OpenBuyWindow();
}

void CollectionRoulette::TouchStart() {
  // Shown first, because CreateTarget hides the panel again when no sector can be built; the other
  // order would leave an empty wheel on screen.
  ShowPanel();
  CreateTarget(1);
}

void CollectionRoulette::UnityAdsResult() {
  TouchStart();
  if (MessageWindow* w = loginWindow.get()) w->Close();
}

void CollectionRoulette::TwitterSuccsess() {
  // The result closes without its OK: a prize granted at the close is granted now.
  GetItem(true);
  ShowPanel();
  if (MessageWindow* w = getItemWindowfirst.get()) w->Close();
  // CreateTarget builds only while this is false; if it were still set, only wheelId would change
  // and the old sectors would stay. The deferred grant has to come earlier, as the rebuild clears
  // the list it reads.
  createFlag = false;
  CreateTarget(2);
}

// Builds in two passes: unowned rows of this wheel first, then fallbacks for the gaps. In the
// built-in table sector 1 offers items 5 to 8, 21 and 22; once all six are owned, row 16 fills the
// sector with its own prize.
void CollectionRoulette::CreateTarget(int gaccaId) {
  wheelId = gaccaId;
  if (!createFlag) {
    BeginBuild();
    if (!roulette_list().empty()) {
      categoryList.clear();
      auto find = [&](int key) {
        return std::find_if(categoryList.begin(), categoryList.end(),
                            [&](const Category& c) { return c.p_id == key; });
      };
      auto join = [](Category& c, const Row& r) {
        c.p_weight.push_back(r.piece_weight);
        c.category.push_back(r.e_cat);
        c.itemId.push_back(r.e_id);
        c.itemNum.push_back(r.e_vol);
      };
      for (const Row& r : roulette_list()) {
        if (r.gacca_id != gaccaId || r.piece_id <= 0 || Owned(r)) continue;
        auto it = find(r.piece_id);
        if (it == categoryList.end()) {
          categoryList.push_back({r.id, r.gacca_id, r.piece_id, float(r.weight), {}, {}, {}, {}});
          // push_back may move the list, so the iterator is taken afresh before the row joins.
          it = categoryList.end() - 1;
        }
        join(*it, r);
      }
      // Fallbacks of any wheel id fill in for sectors left empty.
      for (const Row& r : roulette_list()) {
        // The lookup uses the positive id: a row with -3 fills sector 3 only if that is still
        // absent. The first fallback added blocks any later one for the same sector.
        if (r.piece_id >= 0 || find(-r.piece_id) != categoryList.end()) continue;
        categoryList.push_back({r.id, r.gacca_id, -r.piece_id, float(r.weight), {}, {}, {}, {}});
        join(categoryList.back(), r);
      }
      // Fallbacks were appended at the end; sorting puts them back in their place around the
      // wheel.
      std::stable_sort(categoryList.begin(), categoryList.end(),
                       [](const Category& a, const Category& b) { return a.p_id < b.p_id; });
    }
    if (categoryList.empty()) {
      HidePanel();
      return;
    }
    std::vector<Face> faces;
    for (size_t j = 0; j < categoryList.size(); ++j) {
      const Category& c = categoryList[j];
      // The face shows the sector's first row, though the draw may land on another. Odd positions
      // are white, and even ones keep an unset colour.
      Face f{Cat(c.category[0]), c.itemId[0], c.itemNum[0], true, std::nullopt};
      if (j % 2 == 1) f.color = engine::Color::white();
      faces.push_back(f);
    }
    Lay(faces);
  }
}

// Adds up shares until the sum passes r: with 5, 45 and 5 in front, r = 52 passes at 55 and gives
// index 2. The last sector always reaches to 100, so shares that add up to less leave no gap. An r
// of 100 gives no sector.
std::optional<int> CollectionRoulette::SectorFor(float r) const {
  float sum = 0;
  for (size_t i = 0; i < categoryList.size(); ++i) {
    sum = i + 1 == categoryList.size() ? 100.0f : sum + categoryList[i].percentage;
    if (sum > r) return int(i);
  }
  return std::nullopt;
}

void CollectionRoulette::CatStart() {
  // A spin under way must not be restarted, and SectorAngle needs at least one sector.
  if (categoryList.empty() || RouletteFlag) return;
  std::optional<float> angle;
  if (auto i = SectorFor(engine::Random::Range(0.0f, 100.0f)))
    angle = roulette::SectorAngle(*i, int(categoryList.size()), engine::Random::Range(0.0f, 1.0f));
  BeginSpin(angle);
}

void CollectionRoulette::OnStop() {
  if (targetNo < 0 || size_t(targetNo) >= categoryList.size()) return;
  // The sector is settled when the wheel stops; only now is the row within it drawn.
  pieceListNo = roulette::DrawRow(categoryList[size_t(targetNo)].p_weight);
  EnterItem();
}

// Relies on OnStop having checked targetNo and drawn pieceListNo. The share button is hidden on
// the share wheel, so a spin won by sharing does not offer another.
void CollectionRoulette::EnterItem() {
  const Category& c = categoryList[size_t(targetNo)];
  const size_t m = size_t(pieceListNo);
  if (engine::GameObject* share = tweetButton.get()) share->SetActive(wheelId != ShareWheel);
  ShowResult(Cat(c.category[m]), c.itemId[m], c.itemNum[m]);
  GetItem(false);
}

// Gives the drawn row's chance in thousandths, rounded down. With the full built-in table, row 6
// has piece weight 15 of 100 in a sector of 5 percent: 5 * 1000 * 15 / (100 * 100) = 7.5, so 7.
int CollectionRoulette::Chance() const {
  if (targetNo < 0 || size_t(targetNo) >= categoryList.size()) return 0;
  const Category& c = categoryList[size_t(targetNo)];
  long long sum = 0;
  for (const Category& s : categoryList) sum += (long long)s.percentage;
  long long weights = 0;
  for (int w : c.p_weight) weights += w;
  // All percentages 0: chance 0.
  if (sum <= 0) return 0;
  double num = double(c.percentage) * 1000, den = double(sum);
  // Rows that stand alone carry a piece weight of -1, so the sum is not positive and the sector's
  // share counts alone: 45 of 100 gives 450.
  if (weights > 0) {
    num *= c.p_weight[size_t(pieceListNo)];
    den *= double(weights);
  }
  return int(num / den);
}

void CollectionRoulette::GetItem(bool deferred) {
  if (targetNo < 0 || size_t(targetNo) >= categoryList.size()) return;
  const Category& c = categoryList[size_t(targetNo)];
  const size_t m = size_t(pieceListNo);
  const int category = c.category[m];
  // Each prize passes in just one of the two modes. Category 31 is turned away by EnterItem's call
  // with false and granted by the call with true; category 30 is the reverse. This keeps a shared
  // result from being granted twice.
  if ((category >= 31 && category <= 69) != deferred) return;
  // Granted before it is reported, because the report carries the result of the grant.
  const int result = BuyDiamondWindow::GetItem(Cat(category), c.itemId[m], c.itemNum[m], 0, true);
  BuyDiamondWindow::SendUserItemsData(category, int(BuyDiamondWindow::ItemId::CollectionRoulette),
                                      c.itemId[m], c.itemNum[m], result, PayItem(),
                                      c.id + pieceListNo, Chance(), RoulettePrice());
}

const engine::MethodTable* CollectionRoulette::GetMethods() const {
  using R = CollectionRoulette;
  // Methods are registered under text names on top of the base wheel's table; the compiler does
  // not check these strings against the method names, so a rename has to cover both.
  static const engine::MethodTable table(
      RouletteWheel::GetMethods(),
      {engine::Method("TouchStart", &R::TouchStart), engine::Method("CatStart", &R::CatStart),
       engine::Method("OpenCollectionRouletteWindow", &R::OpenCollectionRouletteWindow),
       engine::Method("UnityAdsResult", &R::UnityAdsResult),
       engine::Method("TwitterSuccsess", &R::TwitterSuccsess)});
  return &table;
}
