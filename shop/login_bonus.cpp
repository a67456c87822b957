// The login bonus: the server's answer on the day, the day change it starts,
// and the calendar with today's cell.

#include "shop/login_bonus.h"

#include <cmath>

#include "engine/core/time.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/url.h"
#include "shell/breath_move.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/ui_notice.h"
#include "shop/daily_mission_manager.h"
#include "shop/shop_hooks.h"
#include "state/save_data.h"

namespace {

// State that outlives a single LoginBonus: a normal bonus sets isBonus when it grants a day, and a
// pet bonus built later in the run reads and clears it. continueFlag carries the server's streak
// answer the same way, so both variants count the day from one reply.
struct RunState {
  bool isBonus = false;
  int continueFlag = 0;
};
RunState& R() {
  return ResetStatic<RunState>();
}

std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// The seven days the game has without usable settings.
std::vector<DiamondShop::LoginBonusItem> BuiltInDays() {
  std::vector<DiamondShop::LoginBonusItem> days(6, {false, 100, " ", " "});
  days.push_back({false, 300, "+200", "+200"});
  return days;
}

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char can hold. "JP" becomes "jp".
std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool& LoginBonus::isBonus() {
  return R().isBonus;
}

int& LoginBonus::continueFlag() {
  return R().continueFlag;
}

// Runs from Start. It hides the panel and the filter and sets the logo's alpha to 0, which is
// where the fade in Update begins, before it decides whether to ask the server.
void LoginBonus::InitOpenAnimation() {
  if (loginBonusPanel) loginBonusPanel->SetActive(false);
  if (dispFilter) dispFilter->SetActive(false);
  if (loginBonusLogo) {
    if (catBonusFlag) loginBonusLogo->set_spriteName("cat_bonus_tx");
    loginBonusLogo->set_alpha(0);
  }
  loginBonusLogoFade = false;
  SaveData* owner = SaveData::instance();
  // Over once the town tutorial is over: a record past step 21 keeps its days.
  if (!owner || owner->data.tutorial < 21) return;
  // The pet variant passes no reply, so LoginBonusFlagSuccess skips the reply branch and leaves
  // the stored flags of the normal variant's answer untouched.
  if (catBonusFlag) {
    LoginBonusFlagSuccess(std::nullopt);
    return;
  }
  // The reply may come after this object is gone, so both callbacks hold a Ref and test it before
  // use.
  engine::Ref<LoginBonus> self(this);
  JsonManager::Create(
      URL::UtilFlags(),
      [self](JsonOperation& jo) {
        if (!self) return;
        auto reply = jo.GetJson<LoginBonusFlag>();
        // A reply that cannot be read is no bonus.
        self->LoginBonusFlagSuccess(reply ? std::optional<LoginBonusFlag>(*reply)
                                          : std::optional<LoginBonusFlag>(LoginBonusFlag{}));
      },
      [self](JsonOperation&) {
        if (self) self->LoginBonusFlaggFailure();
      },
      nullptr,
      {"device_id", Global::deviceId, "app_ver", "45", "country_code", Lower(Global::country)})
      ->Start();
}

// Ends in one of three ways: a new day with the calendar, the pet variant's single showing, or the
// news. The bonus list is set first because InitLoginBonus reads it further down.
void LoginBonus::LoginBonusFlagSuccess(const std::optional<LoginBonusFlag>& reply) {
  DiamondShop::SetLoginBonusList();
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  if (reply) {
    loginBonusFlag = reply;
    // Stored before InitLoginBonus runs, which uses it to continue or restart the streak.
    continueFlag() = reply->is_renzoku;
    if (reply->bonus_flg == 1) {
      isBonus() = true;
      SaveData::Data& d = owner->data;
      // The daily counters are cleared ahead of InitLoginBonus, so the save made with the credit
      // already holds the zeros.
      d.friendStrokeGetNum = 0;
      DiamondShop::InitUnityAdsDailyAll();
      d.facebookInviteNum = 0;
      d.raceDaily = 0;
      d.dailySupportNum = 0;
      MainManager::set_NewsLaterDay(MainManager::NewsLaterDay() - 1);
      // Fills the labels and cells and sets particleFlag while the panel is still hidden; Open
      // then shows it and starts the fade.
      InitLoginBonus();
      Open();
      shop_hooks::CallIf(shop_hooks::Hooks().setAlbumReward, true);
      UINotice::SetNotice(UINoticeType::Album, 1);
      shop_hooks::CallIf(shop_hooks::Hooks().cityMissionProgress,
                         shop_hooks::CityMissionType::Login, 1);
      DailyMissionManager::CreateNewMission();
      // Returning here keeps the news from opening over the calendar; close opens it afterwards.
      return;
    }
  }
  if (catBonusFlag && isBonus()) {
    // Cleared before showing, so the next pet bonus of the run finds false and falls through to
    // the news check.
    isBonus() = false;
    InitLoginBonus();
    Open();
    return;
  }
  if (!NewsManager::InitializeOpen()) OpenNews();
}

void LoginBonus::OpenNews() {
  if (_newsManager) _newsManager->Open();
}

// Counts the day, writes the two labels, then clones bonusBase into a grid and credits today's
// entry on the way. The counting comes before the check for bonusBase, so a missing calendar still
// moves the streak and the total.
void LoginBonus::InitLoginBonus() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  std::vector<DiamondShop::LoginBonusItem> days = DiamondShop::switches().LoginBonusItemList;
  // From here on n is at least 1, which the modulo below relies on.
  if (days.empty()) days = BuiltInDays();
  const int n = int(days.size());
  particleFlag = false;
  SaveData::Data& d = owner->data;
  // The references pick one pair of counters, so the two variants keep separate streaks and totals
  // through the same code.
  int& streak = catBonusFlag ? d.continueLoginTotalCat : d.continueLoginTotal;
  int& total = catBonusFlag ? d.totalLoginDayCat : d.totalLoginDay;
  // With a streak of 4, a flag of 1 gives 5 and any other value gives 1. The total below grows
  // either way.
  streak = continueFlag() == 1 ? streak + 1 : 1;
  continueDay = streak;
  total += 1;
  totalDay = total;
  if (continueLabel)
    continueLabel->set_text(Body("351") + std::to_string(continueDay) + Body("352"));
  if (totalLabel) totalLabel->set_text(Body("353") + std::to_string(totalDay) + Body("354"));

  // Only a cell credits its day: no calendar, or no cell for today, no bonus.
  if (!bonusBase) return;
  // A row count of 0 or less becomes 1, so the division is defined. Days left over by the integer
  // division get no cell: seven days in two rows make three columns and six cells.
  const int rows = std::max(bonusTotalY, 1);
  const int columns = n / rows;
  // The streak is counted from 1 and wraps over the list: with seven days, day 7 is index 6 and
  // day 8 is index 0 again.
  const int today = (continueDay - 1) % n;
  engine::Transform& t = bonusBase->transform();
  const engine::Vector3 origin = t.localPosition();
  const bool japanese = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  // The template is switched on for the cloning and off again after the loops, so it does not show
  // among its copies.
  bonusBase->gameObject()->SetActive(true);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      // Cells run along a row first; in rows of three, row 1 and column 2 give day index 5.
      const int k = i * columns + j;
      auto* cell = engine::Instantiate(bonusBase.get(), t.parent());
      engine::Transform& ct = cell->transform();
      ct.set_localScale(t.localScale());
      ct.set_localEulerAngles(t.localEulerAngles());
      // The column comes before the row, so the seventh cell of a single row is "bonus_6_0".
      cell->gameObject()->set_name(std::string("bonus_").append(std::to_string(j)) +
                                   std::string("_").append(std::to_string(i)));
      // Integer halves place the grid around the template: seven columns with a step of 100 run
      // from -300 to 300. An even number leans left, two columns giving -100 and 0. Rows go
      // downwards as i grows.
      ct.set_localPosition({origin.x + float(j - columns / 2) * offsetPos.x,
                            origin.y - float(i - rows / 2) * offsetPos.y, offsetPos.z});
      bonusList.emplace_back(cell);
      // The pulse is switched off on the other days' icons, which leaves today's as the template
      // has it.
      BreathMove* pulse = cell->icon ? cell->icon->GetComponent<BreathMove>() : nullptr;
      if (k > today) {
        if (cell->filter) cell->filter->SetActive(false);
        if (cell->check) cell->check->SetActive(false);
        if (pulse) pulse->set_enabled(false);
      } else if (k == today) {
        if (cell->filter) cell->filter->SetActive(false);
        if (cell->check) cell->check->SetActive(true);
        if (cell->frame) cell->frame->set_spriteName("login_bonus_frame_2");
        if (bonusParticle) {
          const engine::Vector3 at = ct.position();
          bonusParticle->transform().set_position({at.x, at.y, -100});
        }
        // The normal variant has credited the day already: the pet variant
        // shows the day's cell and pays nothing more.
        if (!catBonusFlag) presentBonus(days[size_t(today)]);
        // Tells Update that today has a cell, so the particle placed above may be shown.
        particleFlag = true;
      } else {
        if (cell->check) cell->check->SetActive(false);
        if (pulse) pulse->set_enabled(false);
      }
      // columns * rows never exceeds n, so k stays inside the list.
      const DiamondShop::LoginBonusItem& day = days[size_t(k)];
      if (cell->icon) {
        cell->icon->gameObject()->SetActive(true);
        cell->icon->set_spriteName(day.diamond ? spriteItemNames[0] : spriteItemNames[1]);
        const engine::Vector2 size = spriteScls[day.diamond ? 0 : 1];
        cell->icon->SetDimensions(int(size.x), int(size.y));
      }
      if (cell->desLabel) cell->desLabel->set_text(japanese ? day.des : day.desEn);
    }
  bonusBase->gameObject()->SetActive(false);
}

// Adds the item to the diamonds or the coins, shows it in the window's labels and saves. The save
// also takes the streak and total that InitLoginBonus raised just before.
void LoginBonus::presentBonus(const DiamondShop::LoginBonusItem& item) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  std::string text;
  if (item.diamond) {
    owner->data.diamondPoint += item.itemNum;
    if (getItemSprite) getItemSprite->set_spriteName("diamond");
    text = GetDiamondText(item.itemNum);
  } else {
    owner->data.coinNum += item.itemNum;
    if (getItemSprite) getItemSprite->set_spriteName("coin");
    text = GetCoinText(item.itemNum);
  }
  if (getItemNumLabel)
    getItemNumLabel->set_text(std::string("x").append(std::to_string(item.itemNum)));
  if (itemLabel) itemLabel->set_text(text);
  owner->Save();
}

std::string LoginBonus::GetDiamondText(int itemNum) {
  return Body("355") + Body("49") + Body("356") + std::to_string(itemNum) + Body("357");
}

std::string LoginBonus::GetCoinText(int itemNum) {
  return Body("355") + Body("85") + Body("356") + std::to_string(itemNum) + Body("357");
}

// Starts the fade that Update carries on. A second call during the fade does nothing, so the sound
// is not started twice.
void LoginBonus::Open() {
  if (loginBonusLogoFade) return;
  loginBonusLogoFade = true;
  if (loginBonusPanel) loginBonusPanel->SetActive(true);
  if (dispFilter) dispFilter->SetActive(true);
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("LoginBonus"));
}

// Raises the logo's alpha by the frame time, so the fade lasts about a second, then opens the
// window once. Without a logo alpha stays 1 and the window opens at the first call.
void LoginBonus::Update() {
  if (!loginBonusLogoFade) return;
  float alpha = 1;
  if (loginBonusLogo) {
    alpha = loginBonusLogo->alpha() + engine::Time::deltaTime;
    loginBonusLogo->set_alpha(std::min(alpha, 1.0f));
  }
  if (alpha < 1) return;
  // Dropped before the window opens, so later frames return at the top.
  loginBonusLogoFade = false;
  if (messageWindow) messageWindow->Open();
  if (bonusParticle && !bonusParticle->activeSelf() && particleFlag) bonusParticle->SetActive(true);
}

// Closes the window but leaves the panel and filter up; FinishClose takes those down.
void LoginBonus::close() {
  if (messageWindow) messageWindow->Close();
  if (!NewsManager::InitializeOpen()) OpenNews();
}

void LoginBonus::FinishClose() {
  if (loginBonusPanel) loginBonusPanel->SetActive(false);
  if (dispFilter) dispFilter->SetActive(false);
}

// Makes close and FinishClose reachable by name, on top of the methods Behaviour lists. The table
// is static, so it is built at the first call and shared by all instances.
const engine::MethodTable* LoginBonus::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("close", &LoginBonus::close),
                                          engine::Method("FinishClose", &LoginBonus::FinishClose)});
  return &table;
}
