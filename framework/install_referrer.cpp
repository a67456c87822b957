#include "framework/install_referrer.h"

#include <charconv>
#include <utility>

#include "framework/reset_static.h"

namespace {
struct ReferrerStatics {
  int referrerType = 0;
  std::vector<std::pair<int, InstallReferrer::Subscriber>> saveEvent;
  int nextId = 0;
};
ReferrerStatics& ReferrerState() {
  return ResetStatic<ReferrerStatics>();
}

// A decimal 32-bit int, with an optional sign; 0 for anything else.
int ParseInt(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  if (!text.empty() && text[0] == '+') ++first;
  auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

int InstallReferrer::ReferrerType() {
  return ReferrerState().referrerType;
}
void InstallReferrer::set_ReferrerType(int type) {
  ReferrerState().referrerType = type;
}

int InstallReferrer::Subscribe(Subscriber fn) {
  ReferrerState().saveEvent.emplace_back(++ReferrerState().nextId, std::move(fn));
  return ReferrerState().nextId;
}

void InstallReferrer::Unsubscribe(int id) {
  std::erase_if(ReferrerState().saveEvent, [id](const auto& e) { return e.first == id; });
}

int InstallReferrer::LoadType() {
  return CallStatic<int>("loadType");
}

void InstallReferrer::ResetType() {
  CallStatic("resetType");
}

void InstallReferrer::SaveType(const std::string& param) {
  const int type = ParseInt(param);
  ReferrerState().referrerType = type;
  // A copy: subscribers may unsubscribe themselves while called.
  auto subscribers = ReferrerState().saveEvent;
  for (auto& [id, fn] : subscribers) fn(type);
}

void InstallReferrer::Start() {
  ReferrerState().referrerType = LoadType();
}

const engine::MethodTable* InstallReferrer::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("SaveType", &InstallReferrer::SaveType)});
  return &table;
}
