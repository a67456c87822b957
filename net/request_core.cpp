#include "net/request_core.h"

#include <regex>

#include "engine/core/engine.h"
#include "framework/reset_static.h"

namespace net {

namespace {

constexpr const char* kSecretKeys[] = {"device_id", "deviceId", "change_code", "invitation_code"};
constexpr const char* kMask = "****";

struct NextFrameQueue {
  std::vector<std::function<void()>> pending;
};

}  // namespace

bool IsJsonShaped(std::string_view body) {
  return !body.empty() && body.front() == '{' && body.back() == '}';
}

bool IsSecretKey(std::string_view key) {
  for (const char* k : kSecretKeys)
    if (key == k) return true;
  return false;
}

std::string MaskedValue(std::string_view key, std::string_view value) {
  return IsSecretKey(key) ? std::string(kMask) : std::string(value);
}

std::string MaskSecrets(std::string_view body) {
  static const std::regex secret(
      R"re("(device_id|deviceId|change_code|invitation_code)"(\s*):(\s*)("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re");
  return std::regex_replace(std::string(body), secret, std::string("\"$1\"$2:$3\"") + kMask + "\"");
}

void RunNextFrame(std::function<void()> fn) {
  static const bool hooked = [] {
    engine::Engine::AddHook(engine::HookPhase::PreUpdate, "net.next_frame", [] {
      auto due = std::move(ResetStatic<NextFrameQueue>().pending);
      ResetStatic<NextFrameQueue>().pending.clear();
      for (auto& f : due) f();
    });
    return true;
  }();
  (void)hooked;
  ResetStatic<NextFrameQueue>().pending.push_back(std::move(fn));
}

void RequestHost::Track(const std::shared_ptr<HostedRequest>& r) {
  std::erase_if(inflight_, [](const auto& w) { return w.expired(); });
  inflight_.push_back(r);
}

void RequestHost::FailAll() {
  auto inflight = std::move(inflight_);
  inflight_.clear();
  for (const auto& w : inflight)
    if (auto r = w.lock()) r->FailHostLost();
}

}  // namespace net
