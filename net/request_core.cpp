#include "net/request_core.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"

namespace net {

namespace {

constexpr const char* kSecretKeys[] = {"device_id",           "deviceId",     "change_code",
                                       "invitation_code",     "generateId",   "takeoverId",
                                       "newDeviceChangeCode", "resistered_id"};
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

namespace {
bool IsJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

size_t SkipSpace(std::string_view s, size_t at) {
  while (at < s.size() && IsJsonSpace(s[at])) ++at;
  return at;
}

// The end of the value starting at `at`: a quoted string (escapes kept
// whole), else a bare token up to a separator; `at` when there is none.
size_t ValueEnd(std::string_view s, size_t at) {
  if (at < s.size() && s[at] == '"') {
    for (size_t i = at + 1; i < s.size(); ++i) {
      if (s[i] == '\\')
        ++i;
      else if (s[i] == '"')
        return i + 1;
    }
  }
  size_t end = at;
  while (end < s.size() && s[end] != ',' && s[end] != '}' && s[end] != ']' && !IsJsonSpace(s[end]))
    ++end;
  return end;
}
// At a quote that opens a secret key and its value: appends the pair with
// the value masked and returns the end of the value; else returns `at`.
size_t MaskedPairEnd(std::string_view s, size_t at, std::string& out) {
  for (std::string_view key : kSecretKeys) {
    const size_t close = at + 1 + key.size();
    if (s.compare(at + 1, key.size(), key) != 0 || close >= s.size() || s[close] != '"') continue;
    const size_t colon = SkipSpace(s, close + 1);
    if (colon >= s.size() || s[colon] != ':') continue;
    const size_t value = SkipSpace(s, colon + 1);
    const size_t end = ValueEnd(s, value);
    if (end == value) continue;
    out.append(s.substr(at, value - at)).append("\"").append(kMask).append("\"");
    return end;
  }
  return at;
}
}  // namespace

// One pass over the text, so its cost and stack stay flat whatever the reply.
std::string MaskSecrets(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  size_t i = 0;
  while (i < body.size()) {
    const size_t masked = body[i] == '"' ? MaskedPairEnd(body, i, out) : i;
    if (masked > i)
      i = masked;
    else
      out += body[i++];
  }
  return out;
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
