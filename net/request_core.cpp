#include "net/request_core.h"

#include <regex>

#include "engine/engine.h"
#include "framework/reset_static.h"

namespace net {

namespace {

constexpr const char* kSecretKeys[] = {"device_id", "deviceId", "change_code", "invitation_code"};
constexpr const char* kMask = "****";

bool KeptInForm(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    if (KeptInForm(c)) {
      out += char(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

struct NextFrameQueue {
  std::vector<std::function<void()>> pending;
};

}  // namespace

std::string EncodeForm(const FormPairs& pairs) {
  std::string out;
  for (const auto& [key, value] : pairs) {
    if (!out.empty()) out += '&';
    AppendEscaped(out, key);
    out += '=';
    AppendEscaped(out, value);
  }
  return out;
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
