/*
 * Takes one ad placement through judge, load, show and close, and reduces these stages to one
 * final callback. Play fills four callback lists and adds hooks to them; LoadWaiting then closes
 * the current native ad and waits for a table if there is none, after which LoadJudged picks a
 * column and builds the matching native object. The phone's answers come in through OnLoadSuccess
 * and its siblings, which run the lists and may start the show. LateUpdate carries out work that
 * OnEnable put off and fails a show whose deadline has passed. Callbacks may start a new Play or
 * Load themselves.
 */
#include "ads/ad_controller.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "framework/app_quit.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/utility.h"
#include "platform/link_opener.h"

namespace {

// Rows follow the number of adType and entries follow adCompany, the judged column minus 1. In the
// fourth row column 1 is AdMob and column 6 is Mediation, the same two columns LoadJudged accepts
// for an interstitial. Entries not filled in are null.
const char* const kColumns[][9] = {
    {"Nend", "Aster", "GameFeat", "DirectTap"},
    {"Mediation", "Nend", "InMobi"},
    {},
    {"AdMob", "GameFeat", "Nend", "Tarnwick", "AppliPromotion", "Mediation", "iMobile", "Zucks",
     "AdGeneration"},
    {"AdMob", "Nend"},
};

// Some text must be set: an icon alone does not count, since it has a default, and neither do a
// button's method, value or object.
bool HasDialog(const AdController::AlertDialog& d) {
  return !d.title.empty() || !d.message.empty() || !d.positiveButton.text.empty() ||
         !d.neutralButton.text.empty() || !d.negativeButton.text.empty();
}

std::string ManagerName() {
  engine::GameObject* go = AdManager::InstanceObject();
  return go ? go->name() : "";
}

}  // namespace

// ---- playing

void AdController::Play(Result finally) {
  Play(load, show, nullptr, nullptr, nullptr, nullptr, std::move(finally));
}

void AdController::Play() {
  Play(Result());
}

void AdController::Play(Callback judge, Callback loaded, Callback shown, Callback closed) {
  Play(load, show, std::move(judge), std::move(loaded), std::move(shown), std::move(closed));
}

void AdController::Play(bool loadFlag, bool showFlag, Callback judge, Callback loaded,
                        Callback shown, Callback closed) {
  Play(loadFlag, showFlag, std::move(judge), std::move(loaded), std::move(shown), std::move(closed),
       nullptr);
}

// The other Play overloads end here. The four lists are replaced, and an earlier finally_ that has
// not run yet is overwritten without being called. With loadFlag false no load is started.
void AdController::Play(bool loadFlag, bool showFlag, Callback judge, Callback loaded,
                        Callback shown, Callback closed, Callback finally) {
  AdManager::RegisterAdController(this);
  finally_ = std::move(finally);
  load = loadFlag;
  show = showFlag;
  isLoaded_ = false;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);

  auto list = [](Callback c) {
    std::vector<Callback> l;
    if (c) l.push_back(std::move(c));
    return l;
  };
  JudgeEvent = list(std::move(judge));
  LoadEvent = list(std::move(loaded));
  ShowEvent = list(std::move(shown));
  CloseEvent = list(std::move(closed));
  // The once-only hooks share one mark, so the final callback runs once.
  auto done = std::make_shared<bool>(false);
  // A callback ahead of a hook in the list may destroy the controller, so the hooks hold a Ref and
  // do nothing once it gives null.
  auto self = engine::Ref<AdController>(this);
  // A good judge or load is just a step on the way, so true is passed over; a failure ends the
  // play.
  auto onFalse = [done, self](bool result) {
    AdController* c = self.get();
    if (result || *done || !c || !c->finally_) return;
    *done = true;
    c->Finally(false);
  };
  // The first show or close answer settles the outcome either way. After a successful show the
  // later close finds the mark set.
  auto onAny = [done, self](bool result) {
    AdController* c = self.get();
    if (*done || !c || !c->finally_) return;
    *done = true;
    c->Finally(result);
  };
  // The hooks go in behind the caller's own callback, so a stage is reported before the final
  // outcome. With column 0 the judge hook reports false and sets the mark, and the load hook that
  // runs next does nothing.
  JudgeEvent.push_back(onFalse);
  LoadEvent.push_back(onFalse);
  ShowEvent.push_back(onAny);
  CloseEvent.push_back(onAny);
  if (load) LoadWaiting();
}

void AdController::Load() {
  LoadWaiting();
}

// The controller itself is the key of the waiting entry, so two calls before a table exists leave
// one waiting load, not two.
void AdController::LoadWaiting() {
  CloseNative();
  if (AdManager::IsLoaded()) {
    LoadJudged(-1);
    return;
  }
  auto self = engine::Ref<AdController>(this);
  AdManager::AddStartExecute(this, [self](AdTable*) {
    if (AdController* c = self.get()) c->LoadJudged(-1);
  });
}

void AdController::Load(Callback loaded) {
  Load(std::move(loaded), loadProgress, loadTimeOut);
}

// Unlike LoadWaiting this goes straight to the judge: without a table the column is 0 and the load
// reports false at once. Clearing the list also removes the hook Play put there.
void AdController::Load(Callback loaded, bool progress, float timeOut) {
  LoadEvent.clear();
  if (loaded) LoadEvent.push_back(std::move(loaded));
  loadProgress = progress;
  loadTimeOut = timeOut;
  LoadJudged(-1);
}

void AdController::Load(Callback loaded, bool progress, float timeOut, const AlertDialog& dialog) {
  (Utility::Japanese() ? alertDialogJapanese : alertDialogEnglish) = dialog;
  Load(std::move(loaded), progress, timeOut);
}

// The load after a judge of the placement (the argument is unused: the
// column is always judged here).
void AdController::LoadJudged(int) {
  AdManager::RegisterAdController(this);
  isLoaded_ = false;
  int column = 0;
  // Judge calls back before it returns, so column can be captured by reference and read right
  // after. Column 0 then turns adCompany into -1.
  AdManager::Judge(adSetting, [&](int c, const AdTable::Status*) { column = c; });
  adCompany = column - 1;
  Run(JudgeEvent, column >= 1);
  // The failed branch below leaves out column 0, so the same load is not reported twice.
  if (column == 0) Run(LoadEvent, false);

  auto self = engine::Ref<AdController>(this);
  // The native object calls this with false when a Java call fails. It bypasses the shared mark of
  // Play, yet the outcome still comes once, because Finally empties finally_ and the hooks check
  // it.
  Callback fail = [self](bool result) {
    if (AdController* c = self.get()) c->Finally(result);
  };
  bool failed = false;
  switch (adType) {
    case AdType::Icon:
      failed = true;
      break;
    case AdType::Banner:
      if (column == 1) {
        native_ = std::make_shared<AdNativeMediation>(adType, fail);
        // A second owner, since CloseNative empties native_; ForceBannerClose reaches the banner
        // through it.
        lastBanner_ = native_;
      } else {
        failed = true;
      }
      break;
    case AdType::Interstitial:
      if (column == 6)
        native_ = std::make_shared<AdNativeMediation>(adType, fail);
      else if (column == 1)
        native_ = std::make_shared<AdNativeAdMob>(adType, fail);
      else
        failed = true;
      break;
    case AdType::Dialog:
      // IsConnect turns true when a downloaded reply gives a table, so a cached or built-in table
      // alone does not bring a dialog.
      if (column == 1 && AdManager::IsConnect())
        native_ = std::make_shared<AdNativeAdMob>(adType, fail);
      break;
    case AdType::Rectangle:
      break;
  }
  if (failed) {
    native_.reset();
    if (column != 0) Run(LoadEvent, false);
    return;
  }
  if (!native_) return;
  // The native ad may be replaced by an answer while it loads: hold it.
  std::shared_ptr<AdAndroidJavaObject> ad = native_;
  // Measured at this moment: a target that moves later does not change the numbers already sent.
  const Square sq = AdSquare();
  switch (adType) {
    case AdType::Icon:
      ad->LoadIcon(ManagerName(), sq.left, sq.top, sq.right, sq.bottom);
      break;
    case AdType::Banner:
      ad->LoadBanner(ManagerName(), sq.left, sq.top, sq.right, sq.bottom);
      break;
    case AdType::Rectangle:
      ad->LoadRectangle(ManagerName(), sq.left, sq.top, sq.right, sq.bottom);
      break;
    case AdType::Interstitial:
      ad->LoadInterstitial(ManagerName(), show && showProgress, loadProgress, loadLimit,
                           loadTimeOut);
      break;
    case AdType::Dialog:
      ad->LoadDialog(ManagerName());
      break;
  }
}

// Leaves ShowEvent as it is, so the hook from Play still hears the result; the overloads that take
// a callback replace the list.
void AdController::Show() {
  ShowKeepingList(showProgress, showLimit, showTimeOut, DialogOfLanguage());
}

void AdController::Show(Result result) {
  Show(std::move(result), showProgress, showLimit, showTimeOut);
}

void AdController::Show(Callback result, bool progress, float limit, float timeOut) {
  Show(std::move(result), progress, limit, timeOut, DialogOfLanguage());
}

void AdController::Show(Callback result, bool progress, float limit, float timeOut,
                        const AlertDialog& dialog) {
  ShowEvent.clear();
  if (result) ShowEvent.push_back(std::move(result));
  ShowKeepingList(progress, limit, timeOut, dialog);
}

// The deadline is set before any early return, so a dialog without text still gets its false from
// LateUpdate. A timeOut of 5 puts it 5 * kTicksPerSecond ticks from now. The three settings are
// written back to the fields only if a native ad exists, and then serve later shows as defaults.
void AdController::ShowKeepingList(bool progress, float limit, float timeOut,
                                   const AlertDialog& dialog) {
  showDeadline_ =
      engine::Clock::NowTicks() + int64_t(double(timeOut) * engine::Clock::kTicksPerSecond);
  showWaiting_ = true;
  if (!native_) {
    LastShowEvent(false);
    return;
  }
  showLimit = limit;
  showTimeOut = timeOut;
  showProgress = progress;
  AdManager::RegisterAdController(this);
  std::shared_ptr<AdAndroidJavaObject> ad = native_;
  switch (adType) {
    case AdType::Icon:
      ad->ShowIcon();
      break;
    case AdType::Banner:
      ad->ShowBanner();
      break;
    case AdType::Rectangle:
      ad->ShowRectangle();
      break;
    case AdType::Interstitial:
      ad->ShowInterstitial(progress, limit, timeOut);
      break;
    case AdType::Dialog: {
      if (!HasDialog(dialog)) return;  // the deadline reports false
      AlertDialog d = dialog;
      const AdTable::Status* row = Status();
      // The table's texts replace the dialog's own only if it has a neutral button text, and an
      // empty string in the row keeps the dialog's text. string01 is not a label but the link that
      // Neutral opens.
      if (row && !d.neutralButton.text.empty()) {
        if (!row->string02.empty()) d.neutralButton.text = row->string02;
        if (!row->string03.empty()) d.positiveButton.text = row->string03;
        if (!row->string04.empty()) d.negativeButton.text = row->string04;
      }
      // Java gets 15 values by position: icon, title and message, then four for each button in the
      // order positive, neutral, negative. A button without an object sends an empty name, so the
      // positions do not shift.
      platform::java::Args values = {int32_t(d.icon), d.title, d.message};
      for (const AlertDialog::Button* b :
           {&d.positiveButton, &d.neutralButton, &d.negativeButton}) {
        engine::GameObject* go = b->gameObject.get();
        values.insert(values.end(),
                      {b->text, go ? go->name() : std::string(), b->method, b->value});
      }
      ad->ShowDialog(values);
      break;
    }
  }
}

void AdController::Close() {
  CloseNative();
}

void AdController::Close(Callback closed) {
  CloseEvent.clear();
  if (closed) CloseEvent.push_back(std::move(closed));
  CloseNative();
}

// native_ is emptied before the Java call, so a callback run by a failed call sees the controller
// without an ad. From then on Id() is empty, and answers with the old id find no controller.
void AdController::CloseNative() {
  if (!native_) return;
  std::shared_ptr<AdAndroidJavaObject> ad = std::move(native_);
  isLoaded_ = false;
  ad->Close();
}

// Serves the phone's answer and the deadline alike. The list is moved out before it runs, so if
// the deadline fires after 5 seconds and a success arrives at 6, the success calls nobody. Waiting
// is switched off first, so a callback can start a new show.
void AdController::LastShowEvent(bool result) {
  showWaiting_ = false;
  auto list = std::move(ShowEvent);
  ShowEvent.clear();
  for (Callback& c : list)
    if (c) c(result);
}

void AdController::Finally(bool result) {
  // Moved out before the call, so a callback that starts a new Play can store its own finally_.
  // The explicit null is needed because a moved-from std::function is left in an unspecified
  // state.
  Callback fn = std::move(finally_);
  finally_ = nullptr;
  if (fn) fn(result);
}

void AdController::ForceBannerClose() {
  if (lastBanner_) lastBanner_->Close();
}

// Unlike in LastShowEvent the list stays filled, so its callbacks run again for a later load.
void AdController::Run(std::vector<Callback>& list, bool value) {
  // A copy: a callback may replace the list (a new Play or Load).
  auto copy = list;
  for (Callback& c : copy)
    if (c) c(value);
}

// ---- answers

void AdController::OnLoadSuccess() {
  isLoaded_ = true;
  Run(LoadEvent, true);
  // An interstitial is not shown from here: its load call already carried show && showProgress to
  // the Java side.
  if (show && adType != AdType::Interstitial) Show();
}

// The native ad is dropped before the callbacks run; the other way round, a callback that starts a
// new load would lose its fresh native object.
void AdController::OnLoadFailure() {
  native_.reset();
  isLoaded_ = false;
  Run(LoadEvent, false);
}

// The next load judges again, so another column may come up than the one just closed.
void AdController::Closed(bool result) {
  Run(CloseEvent, result);
  if (showLaterLoad) LoadWaiting();
}

void AdController::LogEvent(const char* event) const {
  const auto type = size_t(adType);
  // Both indexes are checked, because adCompany is -1 for no network and can reach 9: column 10
  // lies past the nine entries and is logged as None.
  const char* column =
      adCompany >= 0 && adCompany < 9 && type < 5 ? kColumns[type][adCompany] : nullptr;
  Debug::Log("AdController " + std::to_string(int(adType)) + " " + (column ? column : "None") +
             " " + event);
}

// ---- the row, the company and the rectangle

const AdTable::Status* AdController::Status() const {
  return AdManager::Lookup(int(adSetting));
}

// Told from the class of the live native object and not from adCompany, so it is None whenever
// native_ is empty.
AdController::Company AdController::SelectedCompany() const {
  if (dynamic_cast<const AdNativeMediation*>(native_.get())) return Company::Mediation;
  if (dynamic_cast<const AdNativeAdMob*>(native_.get())) return Company::AdMob;
  return Company::None;
}

// Projects the target's top left and bottom right corners, taking its scale as its size, and flips
// y to count from the top. With a screen height of 1000, corners at y 900 and 700 give top 100 and
// bottom 300. Without a target or camera all four sides are 0.
AdController::Square AdController::AdSquare() const {
  engine::GameObject* t = target.get();
  engine::Camera* cam = camera.get();
  if (!t || !cam) return {};
  const engine::Vector3 p = t->transform().position();
  const engine::Vector3 s = t->transform().lossyScale();
  const engine::Vector3 a = cam->WorldToScreenPoint({p.x - s.x / 2, p.y + s.y / 2, p.z});
  const engine::Vector3 b = cam->WorldToScreenPoint({p.x + s.x / 2, p.y - s.y / 2, p.z});
  const float h = float(engine::Screen::height);
  return {int(a.x), int(h - a.y), int(b.x), int(h - b.y)};
}

const AdController::AlertDialog& AdController::DialogOfLanguage() const {
  return Utility::Japanese() ? alertDialogJapanese : alertDialogEnglish;
}

// ---- frame steps and buttons

void AdController::LateUpdate() {
  AndroidButton::LateUpdate();
  // Moved out first, so the action may store a new one. The deadline check is skipped in this
  // frame and resumes in the next.
  if (deferred_) {
    auto fn = std::move(deferred_);
    deferred_ = nullptr;
    fn();
    return;
  }
  if (showWaiting_ && engine::Clock::NowTicks() > showDeadline_) LastShowEvent(false);
}

// The work waits for the next LateUpdate. Once OnDisable has closed an ad, isLoaded_ is false and
// enabling loads anew if load is set; with onDisable off, a loaded ad survives and is shown again
// if show is set.
void AdController::OnEnable() {
  if (!onEnable) return;
  auto self = engine::Ref<AdController>(this);
  if (isLoaded_ && show)
    deferred_ = [self] {
      if (AdController* c = self.get()) c->Show();
    };
  else if (!isLoaded_ && load)
    deferred_ = [self] {
      if (AdController* c = self.get()) c->LoadWaiting();
    };
}

void AdController::OnDisable() {
  if (onDisable) CloseNative();
}

// Play without arguments replaces the four lists and finally_, so callbacks set earlier do not
// hear of a play started by a click.
void AdController::OnClick() {
  if (onClick) Play();
}

void AdController::Execute() {
  if (adType == AdType::Dialog) Show();
}

void AdController::Positive(const std::string&) {
  if (applicationQuit) AppQuit::Request();
}

void AdController::Neutral(const std::string&) {
  if (!openUrl) return;
  const AdTable::Status* row = Status();
  if (row && !row->string01.empty()) platform::LinkOpener::Open(row->string01);
}

// ---- the list the game never fills

namespace {
struct ListedControllers {
  std::vector<engine::Ref<AdController>> list;
};
}  // namespace

std::vector<engine::Ref<AdController>>& AdController::AdControllerList() {
  return ResetStatic<ListedControllers>().list;
}

void AdController::AddAdControllerList(AdController* controller) {
  auto& list = AdControllerList();
  std::erase_if(list, [](const auto& r) { return !r; });
  for (const auto& r : list)
    if (r.get() == controller) return;
  list.emplace_back(controller);
}

void AdController::CloseAd(::AdSetting placement) {
  for (const auto& r : AdControllerList())
    if (AdController* c = r.get(); c && c->adSetting == placement) c->Close();
}

// Entries are erased after the loop, since erasing inside it would invalidate its iterators. The
// predicate takes dead references as well, so it does not matter whether Destroy empties a Ref at
// once or later.
void AdController::RemoveAd(::AdSetting placement) {
  auto& list = AdControllerList();
  for (const auto& r : list)
    if (AdController* c = r.get(); c && c->adSetting == placement) {
      c->Close();
      engine::Destroy(c);
    }
  std::erase_if(list, [placement](const auto& r) { return !r || r->adSetting == placement; });
}

const engine::MethodTable* AdController::GetMethods() const {
  static const engine::MethodTable table(AndroidButton::GetMethods(),
                                         {engine::Method("OnClick", &AdController::OnClick),
                                          engine::Method("Positive", &AdController::Positive),
                                          engine::Method("Neutral", &AdController::Neutral)});
  return &table;
}
