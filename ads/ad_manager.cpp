/*
 * Keeps the ad table in use and draws from it which network column serves a placement.
 * AwakeInstance puts the cached or built-in table in place, Start asks for a newer one, and
 * actions stored by AddStartExecute run when that request has ended. Controllers register
 * themselves when they play, load or show, and an answer from the phone goes to the one whose Id()
 * equals the id it carries. Table, waiters and controllers lie in one static state, so lookups and
 * judging need no manager instance.
 */
#include "ads/ad_manager.h"

#include <algorithm>

#include "ads/ad_controller.h"
#include "engine/core/random.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/text_case.h"
#include "framework/utility.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/prefs.h"

namespace {

struct Waiting {
  const void* key;
  AdManager::TableAction action;
};

struct AdStatics {
  // Can be the same object as cache, so a change made through one is seen through the other.
  std::shared_ptr<AdTable> table;
  bool isConnect = false;
  std::vector<Waiting> startExecute;
  bool cacheRead = false;
  std::shared_ptr<AdTable> cache;
  std::vector<engine::Ref<AdController>> controllers;
};
AdStatics& S() {
  return ResetStatic<AdStatics>();
}

std::string Lower(std::string s) {
  // The cast is needed because std::tolower is undefined for negative char values other than EOF.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::shared_ptr<AdTable>& AdManager::AdTable() {
  return S().table;
}

bool& AdManager::IsConnect() {
  return S().isConnect;
}

// Points into the instance, so it must not be kept beyond the instance's life.
const AdManager::AdInfomation* AdManager::AdInfomationData() {
  AdManager* m = instance().get();
  return m ? &m->adInfomation : nullptr;
}

engine::GameObject* AdManager::InstanceObject() {
  AdManager* m = instance().get();
  return m ? m->gameObject() : nullptr;
}

// The action is not run from here even if a table is already present, which is why LoadWaiting
// checks IsLoaded first. A replaced entry moves to the end of the order.
void AdManager::AddStartExecute(const void* key, TableAction action) {
  if (key) RemoveStartExecute(key);
  S().startExecute.push_back({key, std::move(action)});
}

void AdManager::RemoveStartExecute(const void* key) {
  std::erase_if(S().startExecute, [key](const Waiting& w) { return w.key == key; });
}

// The result is not null: text that yields no table falls back to AdTableDefault. Text saved later
// by SetOldAdTable does not alter the object already held here.
std::shared_ptr<AdTable> AdManager::OldAdTable() {
  AdStatics& s = S();
  if (!s.cacheRead) {
    s.cacheRead = true;
    s.cache = ::AdTable::FromCacheText(platform::PlayerPrefs::GetString(OldAdTableKey));
    if (!s.cache) s.cache = std::make_shared<AdTableDefault>();
  }
  return s.cache;
}

void AdManager::SetOldAdTable(const ::AdTable* table) {
  platform::PlayerPrefs::SetString(OldAdTableKey, ::AdTable::ToCacheText(table));
  platform::PlayerPrefs::Save();
}

// A true from the base ends the method before the table is touched. Otherwise a table is in place
// before Start asks for the download, so loads need not wait for the network.
bool AdManager::AwakeInstance() {
  if (Singleton<AdManager>::AwakeInstance()) return true;
  AdTable() = OldAdTable();
  return false;
}

// Waiters get a table after a failed request as well, because LoadAdTable then falls back to the
// old one.
void AdManager::Start() {
  LoadAdTable([](::AdTable* table) {
    // A copy: a callback may register a new waiter, which waits for the
    // next download.
    auto waiting = std::move(S().startExecute);
    S().startExecute.clear();
    for (Waiting& w : waiting)
      if (w.action) w.action(table);
  });
}

void AdManager::LoadAdTable(TableAction result) {
  auto finish = [result](Velkor::JsonOperation&) {
    // A reply that gives no table leaves the live one null. This step brings back the old table
    // before result sees it and marks it as not downloaded.
    if (!AdTable()) {
      IsConnect() = false;
      AdTable() = OldAdTable();
    }
    if (result) result(AdTable().get());
  };
  auto op = Velkor::JsonManager::Create(
      URL::LoadAdTable(), std::nullopt,
      [](Velkor::JsonOperation& op) {
        AdTable() = ::AdTable::FromReply(op.webRequest ? op.webRequest->text() : std::string());
        IsConnect() = AdTable() != nullptr;
        SetOldAdTable(AdTable().get());
      },
      [](Velkor::JsonOperation&) {
        // A failed request keeps a table already in use, together with its IsConnect value.
        if (AdTable()) return;
        IsConnect() = false;
        AdTable() = OldAdTable();
      },
      finish, {"a", "a"});
  if (op) op->Start();
}

// The last row found wins. For placement 7 outside Japanese the ids tried are 7 and 1007, and with
// country code tw also 2007; if 2007 is missing, the row of 1007 stays. The two checks are
// independent, so Japanese with tw tries 7 and 2007.
const AdTable::Status* AdManager::Lookup(int placement) {
  const ::AdTable* table = AdTable().get();
  if (!table || !table->List()) return nullptr;
  const ::AdTable::Status* row = table->Find(placement);
  if (!Utility::Japanese())
    if (const auto* abroad = table->Find(placement + 1000)) row = abroad;
  if (Lower(CountryCode()) == "tw")
    if (const auto* taiwan = table->Find(placement + 2000)) row = taiwan;
  return row;
}

// Draws anew on each call, so two judges of one placement can differ. Column 0 means no network:
// no row, an inactive row or no column drawn. The row is passed on even then.
void AdManager::Judge(AdSetting placement, const JudgeAction& result) {
  const ::AdTable::Status* row = Lookup(int(placement));
  int column = 0;
  if (row && row->active != 0) {
    int pool = 100;
    for (int k = 1; k <= 10; ++k) {
      const int weight = row->Weight(k);
      if (weight < 1) continue;
      if (engine::Random::Range(0, pool) < weight) {
        column = k;
        break;
      }
      // Shrinking the pool makes each weight a share of the whole. With weights 30 and 20 and an
      // even draw below the pool, column 1 gets 30 of 100; column 2 gets 20 of the remaining 70,
      // which is 20 percent overall, and the other 50 percent end as column 0.
      pool -= weight;
    }
  }
  if (result) result(column, row);
}

// Regional rows with +1000 or +2000 do not count here, and active must be exactly 1, while Judge
// accepts any value but 0.
bool AdManager::AdEnabled(AdSetting placement) {
  const ::AdTable* table = AdTable().get();
  const auto* rows = table ? table->List() : nullptr;
  if (!rows) return false;
  return std::any_of(rows->begin(), rows->end(),
                     [&](const auto& r) { return r && r->id == int(placement) && r->active == 1; });
}

// Takes an index into the list, not a placement id; a position out of range or an empty entry
// gives nullptr.
const AdTable::Status* AdManager::GetAdStatus(int position) {
  const ::AdTable* table = AdTable().get();
  const auto* rows = table ? table->List() : nullptr;
  if (!rows || position < 0 || size_t(position) >= rows->size()) return nullptr;
  const auto& r = (*rows)[size_t(position)];
  return r ? &*r : nullptr;
}

std::string AdManager::CountryCode() {
  return Utility::CountryCode();
}

void AdManager::RegisterAdController(AdController* controller) {
  auto& list = S().controllers;
  // Runs backwards so that erasing a dead entry does not shift those still to be visited. The
  // search stops at the controller if it is already listed, so dead entries before it can stay for
  // a later call.
  for (size_t i = list.size(); i-- > 0;) {
    if (!list[i]) {
      list.erase(list.begin() + std::ptrdiff_t(i));
      continue;
    }
    if (list[i].get() == controller) return;
  }
  list.emplace_back(controller);
}

AdController* AdManager::GetAdController(const std::string& id) {
  // Controllers without a native ad have an empty Id(), so an empty id would match the first of
  // them.
  if (id.empty()) return nullptr;
  for (const auto& c : S().controllers)
    if (AdController* ad = c.get(); ad && ad->Id() == id) return ad;
  return nullptr;
}

void AdManager::CloseAll() {
  // A copy: closing answers nothing synchronously, but a controller may go.
  auto list = S().controllers;
  for (const auto& c : list)
    if (AdController* ad = c.get()) ad->Close();
}

// An answer whose id no controller holds any more, such as one for an ad replaced since, is
// dropped.
void AdManager::Forward(const std::string& id, void (AdController::*handler)()) {
  if (AdController* ad = GetAdController(id)) (ad->*handler)();
}

// This method and the answer methods after it differ only in the handler they forward to; what an
// answer causes is decided in AdController.
void AdManager::OnLoadStart(const std::string& id) {
  Forward(id, &AdController::OnLoadStart);
}
void AdManager::OnLoadSuccess(const std::string& id) {
  Forward(id, &AdController::OnLoadSuccess);
}
void AdManager::OnLoadFailure(const std::string& id) {
  Forward(id, &AdController::OnLoadFailure);
}
void AdManager::OnShowStart(const std::string& id) {
  Forward(id, &AdController::OnShowStart);
}
void AdManager::OnShowSuccess(const std::string& id) {
  Forward(id, &AdController::OnShowSuccess);
}
void AdManager::OnShowFailure(const std::string& id) {
  Forward(id, &AdController::OnShowFailure);
}
void AdManager::OnCloseStart(const std::string& id) {
  Forward(id, &AdController::OnCloseStart);
}
void AdManager::OnCloseSuccess(const std::string& id) {
  Forward(id, &AdController::OnCloseSuccess);
}
void AdManager::OnCloseFailure(const std::string& id) {
  Forward(id, &AdController::OnCloseFailure);
}
void AdManager::OnClickAd(const std::string& id) {
  Forward(id, &AdController::OnClickAd);
}
void AdManager::OnLeaveApplication(const std::string& id) {
  Forward(id, &AdController::OnLeaveApplication);
}
void AdManager::OnReturnFromAd(const std::string& id) {
  Forward(id, &AdController::OnReturnFromAd);
}

// The names are plain text, so renaming a method in C++ does not change the name it is listed
// under.
const engine::MethodTable* AdManager::GetMethods() const {
  using M = AdManager;
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnLoadStart", &M::OnLoadStart),
                                engine::Method("OnLoadSuccess", &M::OnLoadSuccess),
                                engine::Method("OnLoadFailure", &M::OnLoadFailure),
                                engine::Method("OnShowStart", &M::OnShowStart),
                                engine::Method("OnShowSuccess", &M::OnShowSuccess),
                                engine::Method("OnShowFailure", &M::OnShowFailure),
                                engine::Method("OnCloseStart", &M::OnCloseStart),
                                engine::Method("OnCloseSuccess", &M::OnCloseSuccess),
                                engine::Method("OnCloseFailure", &M::OnCloseFailure),
                                engine::Method("OnClickAd", &M::OnClickAd),
                                engine::Method("OnLeaveApplication", &M::OnLeaveApplication),
                                engine::Method("OnReturnFromAd", &M::OnReturnFromAd)});
  return &table;
}
