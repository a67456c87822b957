/*
 * Drives the promotion page as a state machine: Update runs the step of the current mode, from
 * Init through Connect, Success and Open to Page and Finish. Five download coroutines run beside
 * it; Handle stores each answer and raises its flag, and ConnectStep reads the flags. While the
 * scale animation runs, mode is None, and the end of the animation picks the next mode. Failures
 * go through the same FinishStep as a normal end. IconManager stands apart: two downloads fill its
 * url and icon, and its Update shows the picture once both are there.
 */
#include "ads/page_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/text_split.h"
#include "platform/link_opener.h"
#include "platform/settings.h"

namespace {

enum File { kSend = 0, kImage, kOpen, kClose, kOption };

const platform::Setting& Host() {
  static const platform::Setting s(PageManager::HostKey, "https://promo.tarnwick.example/pelorin");
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Succeeds only if strtof consumes the whole text, so "0.5px" and an empty text fail. out is
// overwritten even on failure, so callers parse into a local first.
bool ParseFloat(std::string_view text, float& out) {
  std::string t(text);
  char* end = nullptr;
  out = std::strtof(t.c_str(), &end);
  return !t.empty() && end == t.c_str() + t.size();
}

void Tell(const std::vector<engine::Ref<engine::GameObject>>& list, const char* message) {
  const engine::MessageName name(message);
  for (const auto& r : list)
    if (engine::GameObject* go = r.get()) go->SendMessage(name);
}

}  // namespace

PageManager::Url& PageManager::Urls() {
  return ResetStatic<Url>();
}

PageManager::PixelRect PageManager::ParseArea(const std::string& text) {
  // The pieces are views into this string, so it must outlive the loop. Lowering makes "X" and "x"
  // the same key.
  const std::string lowered = Lower(text);
  const std::vector<std::string_view> items = SplitPieces(lowered, ",");
  float x = 0, y = 0, w = 0, h = 0;
  // A last item without a partner is skipped, and a field that is missing or unreadable stays 0.
  for (size_t i = 0; i + 1 < items.size(); i += 2) {
    float v = 0;
    if (!ParseFloat(items[i + 1], v)) continue;
    if (items[i] == "x")
      x = v;
    else if (items[i] == "y")
      y = v;
    else if (items[i] == "w")
      w = v;
    else if (items[i] == "h")
      h = v;
  }
  const float W = float(engine::Screen::width), H = float(engine::Screen::height);
  // Turns the distance from the top into one from the bottom: on a screen 1000 high, y 0.8 and h
  // 0.1 give 1000 - 800 - 100 = 100, so the area reaches from 100 to 200.
  return {x * W, H - y * H - h * H, w * W, h * H};
}

void PageManager::Awake() {
  DontDestroySingleton<PageManager>::Awake();
  folder_ = engine::Random::Range(1, 11);
  const std::string base = Host().Get() + "/Page/Page_" + std::to_string(folder_);
  Urls() = {base + "/url.txt", base + "/bg.png", base + "/open.txt", base + "/close.txt",
            base + "/option.txt"};
}

// Starts only from None, so enabling the object again does not disturb a running download or an
// open page. If the four required answers are already stored, it goes straight to Finish instead
// of downloading again; isOption is not asked, because that file may be missing.
void PageManager::Reset() {
  started_ = true;
  if (mode != Mode::None) return;
  engine::GameObject* root = offset.get();
  if (!root) {
    mode = Mode::Failure;
    return;
  }
  SetIgnored(true);
  root->transform().set_localScale({0.0001f, 0.0001f, 0.0001f});
  root->SetActive(false);
  if (!isOpen || !isClose || !isImage || !isSend) {
    isOpen = isClose = isImage = isSend = isOption = false;
    time = delay = connectTime = waitTime = 0;
    mode = Mode::Init;
  } else {
    mode = Mode::Finish;
  }
}

void PageManager::SetIgnored(bool shown) {
  for (const auto& r : ignoreList)
    if (engine::GameObject* go = r.get()) go->SetActive(shown);
}

void PageManager::Update() {
  // Runs before the switch, so a page that reaches full size here gets its first PageStep in the
  // same frame. A negative animTime_ means no animation; at 0.125 of 0.25 s an opening page has
  // about half its size.
  if (animTime_ >= 0) {
    animTime_ += engine::Time::deltaTime;
    const float k = std::min(animTime_ / ScaleTime, 1.0f);
    const float s = animFrom_ + (animTo_ - animFrom_) * k;
    if (engine::GameObject* root = offset.get()) root->transform().set_localScale({s, s, s});
    if (k >= 1) {
      animTime_ = -1;
      if (animOpening_)
        OpenComplete();
      else
        CloseComplete();
    }
  }
  switch (mode) {
    case Mode::Init:
      StartDownloads();
      mode = Mode::Connect;
      break;
    case Mode::Connect:
      ConnectStep();
      break;
    case Mode::Success:
      mode = Mode::Open;
      break;
    case Mode::Failure:
      mode = Mode::Finish;
      break;
    case Mode::Open:
      OpenStep();
      break;
    case Mode::Page:
      PageStep();
      break;
    case Mode::Close:
      CloseStep();
      break;
    case Mode::Finish:
      FinishStep();
      break;
    case Mode::None:
      break;
  }
}

void PageManager::StartDownloads() {
  const Url& u = Urls();
  StartCoroutine(Download(u.Send, kSend));
  StartCoroutine(Download(u.Image, kImage));
  StartCoroutine(Download(u.Open, kOpen));
  StartCoroutine(Download(u.Close, kClose));
  StartCoroutine(Download(u.Option, kOption));
}

// url is a value, so the coroutine keeps its own copy across frames. Polling once a frame, rather
// than awaiting the request, lets a download cancel itself when it sees that another has set
// Failure.
engine::Routine PageManager::Download(std::string url, int which) {
  if (url.empty()) {
    mode = Mode::Failure;
    co_return;
  }
  platform::http::Request r = platform::http::Get(url, {.owner = this});
  while (!r.done()) {
    if (mode == Mode::Failure) {
      r.Cancel();
      co_return;
    }
    co_await engine::NextFrame{};
  }
  if (!r.ok()) {
    // The options may be missing: isOption stays false, and ConnectStep goes on without them at
    // its time limit.
    if (which == kOption) co_return;
    Debug::Log("通信エラー：" + url);
    mode = Mode::Failure;
    co_return;
  }
  Handle(which, r.body());
}

void PageManager::Handle(int which, const std::string& body) {
  if (body.empty()) {
    mode = Mode::Failure;
    return;
  }
  switch (which) {
    case kOpen:
      open = ParseArea(body);
      isOpen = true;
      break;
    case kClose:
      close = ParseArea(body);
      isClose = true;
      break;
    case kSend:
      send = body;
      isSend = true;
      break;
    case kImage: {
      isImage = true;
      engine::ui::TextureWidget* target = image.get();
      // A body that is no PNG is the loader's error picture.
      if (!target || !engine::DecodePng(body) || !target->LoadBytes(body)) mode = Mode::Failure;
      break;
    }
    case kOption: {
      isOption = true;
      option = Lower(body);
      const std::vector<std::string_view> items = SplitPieces(option, ",");
      if (items.empty() || items.size() % 2 != 0) break;
      for (size_t i = 0; i < items.size(); i += 2) {
        float v = 0;
        if (!ParseFloat(items[i + 1], v)) continue;
        // ConnectStep has been lowering delay since the downloads began, so the value is added,
        // not assigned: a delay of 3 that arrives after 0.5 s gives -0.5 + 3 = 2.5 s to go, 3 s in
        // total.
        if (items[i] == "time")
          time = v;
        else if (items[i] == "delay")
          delay += v;
      }
      break;
    }
  }
}

void PageManager::ConnectStep() {
  connectTime += engine::Time::deltaTime;
  delay -= engine::Time::deltaTime;
  const bool needed = isOpen && isClose && isImage && isSend;
  // With all five answers in, only delay counts, so one longer than ConnectLimit is waited out in
  // full. Otherwise the limit decides: the four required answers are enough to open, fewer are a
  // failure.
  if (needed && isOption) {
    if (delay <= 0) mode = Mode::Success;
  } else if (connectTime >= ConnectLimit) {
    mode = needed ? Mode::Success : Mode::Failure;
  }
}

void PageManager::OpenStep() {
  engine::GameObject* root = offset.get();
  if (!root) return;
  Tell(sendStartMessage, "StartMorePage");
  root->SetActive(true);
  animFrom_ = 0.0001f;
  animTo_ = 1;
  animTime_ = 0;
  animOpening_ = true;
  // None idles the switch until the animation ends and OpenComplete moves on to Page.
  mode = Mode::None;
}

void PageManager::OpenComplete() {
  engine::GameObject* root = offset.get();
  if (!root) {
    mode = Mode::Failure;
    return;
  }
  SetIgnored(false);
  root->transform().set_localScale({1, 1, 1});
  mode = Mode::Page;
}

void PageManager::PageStep() {
  if (time > 0) {
    time -= engine::Time::deltaTime;
    if (time <= 0) mode = Mode::Finish;
  } else {
    waitTime += engine::Time::deltaTime;
    if (waitTime >= WaitLimit) mode = Mode::Finish;
  }
  for (const engine::Touch& t : engine::Input::touches()) {
    if (t.phase != engine::TouchPhase::Ended) continue;
    // The open area is tested first, so a touch ending where both areas overlap opens the link.
    if (open.Contains(t.position)) {
      if (!send.empty()) platform::LinkOpener::Open(send);
      mode = Mode::Finish;
      return;
    }
    if (close.Contains(t.position)) {
      mode = Mode::Finish;
      return;
    }
  }
}

// Plays the scale backwards; CloseComplete then calls Reset, which finishes the page if the four
// required flags are set.
void PageManager::CloseStep() {
  if (!offset) {
    mode = Mode::Failure;
    return;
  }
  animFrom_ = 1;
  animTo_ = 0.0001f;
  animTime_ = 0;
  animOpening_ = false;
  mode = Mode::None;
}

void PageManager::FinishStep() {
  SetIgnored(true);
  engine::GameObject* go = gameObject();
  go->set_name("_DestroyObject");
  go->transform().SetParent(nullptr);
  go->transform().set_localScale({0.0001f, 0.0001f, 0.0001f});
  engine::Destroy(go);
  mode = Mode::None;
  Tell(sendFinishMessage, "FinishMorePage");
}

// ---- the icon

std::string IconManager::DefaultLink() const {
  static const platform::Setting s(DefaultLinkKey, "https://tarnwick.example/");
  return s.Get();
}

void IconManager::Awake() {
  const int n = engine::Random::Range(1, 11);
  const std::string base = Host().Get() + "/Icon/Icon_" + std::to_string(n);
  Url = base + "/url.txt";
  Icon = base + "/icon.png";
}

void IconManager::OnEnable() {
  if (isInit) {
    StartCoroutine(Get(Url, false));
    StartCoroutine(Get(Icon, true));
    mode = Mode::Connect;
  }
  if (auto* t = target.get(); t && !defaultIcon.empty()) t->LoadBytes(defaultIcon);
}

engine::Routine IconManager::Get(std::string address, bool picture) {
  if (address.empty()) {
    mode = Mode::Failure;
    co_return;
  }
  platform::http::Request r = platform::http::Get(address, {.owner = this});
  co_await r;
  if (!r.ok()) {
    mode = Mode::Failure;
    co_return;
  }
  (picture ? icon : url) = r.body();
  // Whichever download arrives second finds both texts filled and sets Success.
  if (!url.empty() && !icon.empty()) mode = Mode::Success;
}

void IconManager::Update() {
  if (!isInit || mode != Mode::Success) return;
  if (auto* t = target.get()) t->LoadBytes(icon);
  mode = Mode::Complete;
}

void IconManager::OnClick() {
  OpenMore(DefaultLink());
}

void IconManager::OpenMore(const std::string& address) {
  if (address.empty()) {
    Debug::Log("IconManager: no address");
    return;
  }
  // The downloaded link is used only once its picture is there too; until then the click goes to
  // the address passed in.
  OpenUrl(!url.empty() && !icon.empty() ? url : address);
}

void IconManager::OpenUrl(const std::string& address) {
  platform::LinkOpener::Open(address);
}

const engine::MethodTable* IconManager::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &IconManager::OnClick)});
  return &table;
}
