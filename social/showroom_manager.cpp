/*
 * Runs the way into the showroom, the scene itself and the way out. VisitShowroom requests the
 * list and loads the scene only once a usable reply has been stored; Start then has the floors
 * filled, gives the random pets their kinds and records the current period. SetUserInfo remembers
 * the tapped owner, whom Visit uses afterwards. The request flag and the reply are shared statics,
 * because the request is made without a ShowroomManager object.
 */
#include "social/showroom_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/global.h"
#include "framework/local_date_time_text.h"
#include "framework/reply_date_time.h"
#include "framework/reset_static.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/prefs.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_window.h"
#include "shop/diamond_shop.h"
#include "social/social_links.h"
#include "social/visit_flags.h"

namespace {
struct Shared {
  bool operation = false;
  std::shared_ptr<ShowroomManager::UserShowroomJson> json;
};
Shared& S() {
  return ResetStatic<Shared>();
}
}  // namespace

bool& ShowroomManager::ShowroomOperation() {
  return S().operation;
}
std::shared_ptr<ShowroomManager::UserShowroomJson>& ShowroomManager::ShowroomJson() {
  return S().json;
}

void ShowroomManager::VisitShowroom() {
  // One request at a time: further calls are ignored until one of the two callbacks clears the
  // flag.
  if (ShowroomOperation()) return;
  ShowroomOperation() = true;
  Velkor::JsonManager::Create(
      URL::GetShowroomData(),
      [](Velkor::JsonOperation& op) {
        // Cleared ahead of the checks, so that a reply without a list does not block the next try.
        ShowroomOperation() = false;
        std::shared_ptr<UserShowroomJson> reply = op.GetJson<UserShowroomJson>();
        // Stored even when null or without a list, replacing the previous reply.
        ShowroomJson() = reply;
        if (!reply || !reply->userShowroom) return;
        SceneManager2::Load(SceneName);
        ShowroomMode() = true;
        BuyDiamondWindow::SendUserItemsData(int(BuyDiamondWindow::Category::Showroom), 0, 0, 0, 0,
                                            0, 0, 0, 0);
      },
      [](Velkor::JsonOperation&) { ShowroomOperation() = false; }, nullptr,
      {DeviceIdKey, Global::deviceId})
      ->Start();
}

int64_t ShowroomManager::NowShowroomDatetime() {
  engine::DateTime d = engine::Clock::DateFromTicks(engine::Clock::NowTicks());
  const int span = DiamondShop::ShowroomNoticeSpan();
  // With a span of 6, 17:25:40 becomes 12:00:00, since 17 % 6 is 5. The test for a positive span
  // also keeps the remainder from dividing by zero.
  if (span > 0) d.hour -= d.hour % span;
  d.minute = d.second = 0;
  return engine::Clock::TicksFromDate(d);
}

int64_t ShowroomManager::OldShowroomDatetime() {
  std::string text = platform::PlayerPrefs::GetString(ShowroomDatetimeKey);
  // Written "yyyy/MM/dd HH:mm:ss"; the reply reader takes it with dashes.
  std::replace(text.begin(), text.end(), '/', '-');
  const std::optional<engine::DateTime> d = ParseReplyDateTime(text);
  return d ? engine::Clock::TicksFromDate(*d) : 0;
}

std::vector<int> ShowroomManager::RandomKinds(size_t count) {
  std::vector<int> kinds;
  // Draws again on a duplicate until enough kinds are found. Without the cap of 30 the loop would
  // never end for more pets, as there are no further kinds to draw.
  while (kinds.size() < std::min<size_t>(count, RandomKindMax)) {
    // The upper end of Range is excluded, hence the + 1 to reach kind 30.
    const int kind = engine::Random::Range(1, RandomKindMax + 1);
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  }
  return kinds;
}

void ShowroomManager::Start() {
  social_links::CallIf(social_links::Hooks().fillShowroomFloors, createShowroomFurniture.get());
  const std::vector<int> kinds = RandomKinds(catManagers.size());
  // Runs over the kinds, not the pets, so pets past the thirtieth are left untouched. An empty
  // slot is skipped and its kind goes unused.
  for (size_t i = 0; i < kinds.size(); ++i) {
    engine::GameObject* pet = catManagers[i].get();
    if (!pet) continue;
    if (auto& show = social_links::Hooks().showShowroomPet) show(*pet, kinds[i], nullptr);
    pet->SetActive(true);
  }
  // Stores the start of the period rather than the moment of the visit, so two visits within one
  // period store the same text.
  platform::PlayerPrefs::SetString(ShowroomDatetimeKey, DefaultDateTimeText(NowShowroomDatetime()));
  platform::PlayerPrefs::Save();
}

void ShowroomManager::SetUserInfo(const UserShowroomDto* dto) {
  if (!dto) return;
  // Copied before the window opens, because Visit reads the user id from here and not from the
  // caller's record.
  currentUserShowroomDto = *dto;
  if (userIconSprite)
    userIconSprite->set_spriteName("chara_" + std::to_string(dto->IconKind()) + "_1");
  if (userNameLabel) userNameLabel->set_text(PostManager::ShownName(dto->userName));
  // A record whose userId is 0 or less has nobody to visit, so only the button is hidden and the
  // window still opens.
  if (visitButton) visitButton->SetActive(dto->userId > 0);
  if (userInfoWindow) userInfoWindow->Open();
}

void ShowroomManager::Visit() {
  if (currentUserShowroomDto) PostManager::VisitFromUserId(currentUserShowroomDto->userId);
}

void ShowroomManager::BackCage() {
  SceneManager2::Load("Cage");
  ShowroomMode() = false;
}

const engine::MethodTable* ShowroomManager::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("BackCage", &ShowroomManager::BackCage),
                                          engine::Method("Visit", &ShowroomManager::Visit)});
  return &table;
}
