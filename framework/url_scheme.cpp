#include "framework/url_scheme.h"

#include <cstring>

#include "framework/alert_dialog.h"
#include "framework/user_data.h"

namespace {

// Characters that stand in a URI as they are: unreserved and reserved ones.
bool KeptInUri(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

void Share(const char* url, const std::string& text, engine::GameObject* object,
           const std::string& methodName) {
  if (!UrlScheme::Instance()) return;
  UrlScheme::Open(url, text, object, methodName);
}

std::string DeviceIdOrMac() {
  std::string id = UserData::DeviceId();
  return id.empty() ? UserData::MacAddress() : id;
}

}  // namespace

std::string UrlScheme::Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c == '#') {
      out += "%23";
    } else if (KeptInUri(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

void UrlScheme::Open(const std::string& url, const std::string& add, engine::GameObject* object,
                     const std::string& methodName) {
  if (url.empty()) return;
  CallStatic("open", {url + Escape(add), ObjectNameOf(object), methodName});
}

void LineManager::SendMessage(const std::string& text, engine::GameObject* object,
                              const std::string& methodName) {
  Share(SendMessageUrl, text, object, methodName);
}

bool LineManager::IsExistApplication() {
  return UserData::IsExistApplicationFromPackageName("jp.naver.line.android") ||
         UserData::IsExistApplicationFromApplicationName("line");
}

std::string LineManager::DeviceId() {
  return DeviceIdOrMac();
}

void TwitterManager::Tweet(const std::string& text, engine::GameObject* object,
                           const std::string& methodName) {
  Share(TweetUrl, text, object, methodName);
}

bool TwitterManager::IsExistApplication() {
  return UserData::IsExistApplicationFromPackageName("com.twitter.android") ||
         UserData::IsExistApplicationFromApplicationName("twitter");
}

std::string TwitterManager::DeviceId() {
  return DeviceIdOrMac();
}

void LineSendMessageButton::Reset() {
  if (!target) target = gameObject();
}

void LineSendMessageButton::OnClick() {
  LineManager::SendMessage(text, target.get(), method);
}

const engine::MethodTable* LineSendMessageButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnClick", &LineSendMessageButton::OnClick)});
  return &table;
}

void TweetButton::Reset() {
  if (!target) target = gameObject();
}

void TweetButton::OnClick() {
  TwitterManager::Tweet(text, target.get(), method);
}

const engine::MethodTable* TweetButton::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &TweetButton::OnClick)});
  return &table;
}
