#include "net/request_core.h"

#include <algorithm>
#include <regex>

#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"

namespace net {

namespace {

constexpr const char* kSecretKeys[] = {"device_id", "deviceId", "change_code", "invitation_code"};
constexpr const char* kMask = "****";

struct NextFrameQueue {
  struct Call {
    int frame;  // posted in
    std::function<void()> fn;
  };
  std::vector<Call> pending;  // in posting order, so by frame
};
NextFrameQueue& NextFrameCalls() {
  return engine::ServiceState<NextFrameQueue>();
}

// Calls posted before this frame; one posted now, by a call or by an earlier
// slot of this frame, waits for the next.
void RunDueCalls() {
  auto& q = NextFrameCalls().pending;
  auto end = std::find_if(q.begin(), q.end(), [](const NextFrameQueue::Call& c) {
    return c.frame >= engine::Time::frameCount;
  });
  if (end == q.begin()) return;
  std::vector<NextFrameQueue::Call> due(std::make_move_iterator(q.begin()),
                                        std::make_move_iterator(end));
  q.erase(q.begin(), end);
  for (auto& c : due) c.fn();
}
const engine::FrameSlot kSlot(engine::Slot::NextFrameCalls, &RunDueCalls,
                              &engine::ResetServiceState<NextFrameQueue>);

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
  NextFrameCalls().pending.push_back({engine::Time::frameCount, std::move(fn)});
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
