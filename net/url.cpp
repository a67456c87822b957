#include "net/url.h"

#include "framework/android_api_level.h"
#include "platform/settings.h"

namespace {

const platform::Setting& ApiHost() {
  static const platform::Setting s(URL::kApiHostKey, URL::kDefaultApiHost);
  return s;
}
const platform::Setting& FileHost() {
  static const platform::Setting s(URL::kFileHostKey, URL::kDefaultFileHost);
  return s;
}
const platform::Setting& PathOnlyBase() {
  static const platform::Setting s(URL::kPathOnlyBaseKey, "");
  return s;
}

}  // namespace

std::string URL::Scheme() {
  return AndroidApiLevel::IsOlder() ? "http://" : "https://";
}

std::string URL::AWSMain() {
  return Scheme() + ApiHost().Get();
}

std::string URL::FileServer() {
  return Scheme() + FileHost().Get() + "/Pelorin/";
}

std::string URL::Api(std::string_view path) {
  return AWSMain() + std::string(path);
}

std::string URL::PathOnly(std::string_view path) {
  return PathOnlyBase().Get() + std::string(path);
}
