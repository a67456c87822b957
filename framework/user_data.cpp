#include "framework/user_data.h"

#include "engine/core/engine.h"
#include "framework/java_value.h"
#include "framework/text_case.h"

std::optional<platform::java::JavaClass> UserData::AJC;

namespace {
const bool registered = [] {
  engine::Engine::OnReset([] { UserData::AJC.reset(); });
  return true;
}();

std::string Text(const std::optional<platform::java::Value>& v) {
  return v ? v->AsString() : std::string();
}
}  // namespace

std::optional<platform::java::Value> UserData::Try(const std::string& methodName,
                                                   const platform::java::Args& args) {
  if (!AJC) AJC = platform::java::JavaClass::Bind(ClassName);
  if (!AJC) return std::nullopt;
  platform::java::CallResult r = AJC->CallStatic(methodName, args);
  if (!r) return std::nullopt;
  return r.value;
}

void UserData::CallStatic(const std::string& methodName, const platform::java::Args& args) {
  Try(methodName, args);
}

template <class R>
R UserData::CallStatic(const std::string& methodName, const platform::java::Args& args) {
  auto v = Try(methodName, args);
  return v ? FromJava<R>(*v) : R{};
}
template bool UserData::CallStatic<bool>(const std::string&, const platform::java::Args&);
template int UserData::CallStatic<int>(const std::string&, const platform::java::Args&);
template std::string UserData::CallStatic<std::string>(const std::string&,
                                                       const platform::java::Args&);

std::string UserData::CountryCode() {
  return Text(Try("getCountryCode"));
}
std::string UserData::CountryCodeSim() {
  return Text(Try("getCountryCodeSim"));
}
std::string UserData::CountryCodeSimOrLanguage() {
  std::string sim = CountryCodeSim();
  return sim.empty() ? CountryCode() : sim;
}
bool UserData::IsJapanese() {
  std::string code = CountryCode();
  return !code.empty() && ToLowerAscii(code) == "jp";
}
std::string UserData::DeviceId() {
  return Text(Try("getDeviceId"));
}
std::string UserData::MacAddress() {
  return Text(Try("getMacAddress"));
}
std::string UserData::AdvertisingId() {
  return Text(Try("getAdvertisingId"));
}
std::string UserData::DeviceModel() {
  return Text(Try("getDeviceModel"));
}
std::string UserData::PackageName() {
  return Text(Try("getPackageName"));
}
int UserData::VersionCode() {
  auto v = Try("getVersionCode");
  return v ? v->AsInt() : -1;
}
std::string UserData::VersionName() {
  return Text(Try("getVersionName"));
}
std::string UserData::ExternalStorageDirectory() {
  return Text(Try("getExternalStorageDirectory"));
}
std::string UserData::SaveStorageDirectory() {
  return Text(Try("getSaveStorageDirectory"));
}
std::string UserData::GetDatabasesDirectory(const std::string& dbName) {
  return Text(Try("getDatabasesDirectory", {dbName}));
}
bool UserData::IsExistApplicationFromPackageName(const std::string& packageName) {
  auto v = Try("isExistApplicationFromPackageName", {packageName});
  return v && v->AsBool();
}
bool UserData::IsExistApplicationFromApplicationName(const std::string& applicationName) {
  auto v = Try("isExistApplicationFromApplicationName", {applicationName});
  return v && v->AsBool();
}
