#include "net/request_core.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/due.h"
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

// The requests whose transfers routines wait for, each with its wait.
struct TransferWaits {
  struct Wait {
    std::weak_ptr<WebRequest> request;  // a dropped request cancels, and ends its wait
    engine::Completion done;
  };
  std::vector<Wait> pending;
};
TransferWaits& Transfers() {
  return engine::ServiceState<TransferWaits>();
}

// Fast-forward: a wait is due once its transfer has finished, and expects
// nothing before, so the frames until then can run quiet.
class TransferDue : public engine::DueSource {
 public:
  TransferDue() { engine::due::Add(this); }
  int FramesUntilDue() const override {
    for (const auto& w : Transfers().pending) {
      const auto request = w.request.lock();
      if (!request || request->isDone()) return 1;
    }
    return kNever;
  }
};
const TransferDue kTransferDue;

void EndFinishedWaits() {
  std::erase_if(Transfers().pending, [](TransferWaits::Wait& w) {
    const auto request = w.request.lock();
    if (request && !request->isDone()) return false;
    w.done.Complete();
    return true;
  });
}

// Calls posted before this frame; one posted now, by a call or by an earlier
// slot of this frame, waits for the next. Finished transfers end their waits
// first, so their routines resume in this frame.
void RunDueCalls() {
  EndFinishedWaits();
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
void ResetCalls() {
  engine::ResetServiceState<NextFrameQueue>();
  engine::ResetServiceState<TransferWaits>();
}
const engine::FrameSlot kSlot(engine::Slot::NextFrameCalls, &RunDueCalls, &ResetCalls);

}  // namespace

engine::Completion WhenDone(const std::shared_ptr<WebRequest>& request) {
  TransferWaits::Wait wait{request, {}};
  if (!request || request->isDone())
    wait.done.Complete();
  else
    Transfers().pending.push_back(wait);
  return wait.done;
}

bool IsJsonShaped(std::string_view body) {
  return !body.empty() && body.front() == '{' && body.back() == '}';
}

bool IsSecretKey(std::string_view key) {
  for (const char* k : kSecretKeys)
    if (key == k) return true;
  return false;
}

std::string MaskedValue(std::string_view key, std::string_view value) {
  return IsSecretKey(key) ? std::string(kMask) : MaskSecrets(value);
}

namespace {
bool IsJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

size_t SkipSpace(std::string_view s, size_t at) {
  while (at < s.size() && IsJsonSpace(s[at])) ++at;
  return at;
}

// Past the closing quote of the string opening at `at` (escapes kept
// whole); the end of the text when it is cut off.
size_t StringEnd(std::string_view s, size_t at) {
  for (size_t i = at + 1; i < s.size(); ++i) {
    if (s[i] == '\\')
      ++i;
    else if (s[i] == '"')
      return i + 1;
  }
  return s.size();
}

// The end of the value starting at `at`: a string, an array or object to
// its matching bracket (counted, not recursed into), else a bare token up
// to a separator; `at` when there is none. A value cut off ends with the text.
size_t ValueEnd(std::string_view s, size_t at) {
  if (at >= s.size()) return at;
  if (s[at] == '"') return StringEnd(s, at);
  if (s[at] == '[' || s[at] == '{') {
    size_t depth = 0;
    for (size_t i = at; i < s.size();) {
      const char c = s[i];
      if (c == '"') {
        i = StringEnd(s, i);
        continue;
      }
      if (c == '[' || c == '{') ++depth;
      if ((c == ']' || c == '}') && --depth == 0) return i + 1;
      ++i;
    }
    return s.size();
  }
  size_t end = at;
  while (end < s.size() && s[end] != ',' && s[end] != '}' && s[end] != ']' && !IsJsonSpace(s[end]))
    ++end;
  return end;
}

// Whether the quoted string token names a secret key once its escapes are
// read ("device\u0049d" is "deviceId").
bool IsSecretKeyToken(std::string_view token) {
  if (token.size() < 2 || token.back() != '"') return false;
  if (token.find('\\') == std::string_view::npos)
    return IsSecretKey(token.substr(1, token.size() - 2));
  const nlohmann::json key = nlohmann::json::parse(token, nullptr, /*allow_exceptions=*/false);
  return key.is_string() && IsSecretKey(key.get_ref<const std::string&>());
}
}  // namespace

// Reads the text as JSON tokens in one pass, so its cost and stack stay flat
// whatever the reply: a string followed by ":" is a key, and the whole value
// of a secret key, whatever its type, becomes "****". Text that is not JSON
// is read the same way as far as it goes.
std::string MaskSecrets(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  size_t i = 0;
  while (i < body.size()) {
    if (body[i] != '"') {
      out += body[i++];
      continue;
    }
    const size_t end = StringEnd(body, i);
    const size_t colon = SkipSpace(body, end);
    if (colon < body.size() && body[colon] == ':' && IsSecretKeyToken(body.substr(i, end - i))) {
      const size_t value = SkipSpace(body, colon + 1);
      const size_t valueEnd = ValueEnd(body, value);
      if (valueEnd > value) {
        out.append(body.substr(i, value - i)).append("\"").append(kMask).append("\"");
        i = valueEnd;
        continue;
      }
    }
    out.append(body.substr(i, end - i));
    i = end;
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
