#include "framework/utility.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "framework/debug.h"
#include "framework/file_custom.h"
#include "framework/text_case.h"
#include "framework/user_data.h"
#include "platform/data_dir.h"
#include "platform/prefs.h"

std::string Utility::generateId;

namespace {
const bool registered = [] {
  engine::Engine::OnReset([] { Utility::generateId.clear(); });
  return true;
}();

// In the save folder; without the Java side that folder is unknown, and the
// id file stays in the data directory rather than the working directory.
std::string GenerateIdPath() {
  std::string folder = UserData::SaveStorageDirectory();
  if (folder.empty()) folder = platform::DataDir() + "/";
  return folder + Utility::GenerateIdFile;
}
}  // namespace

bool Utility::Japanese() {
  return ToLowerAscii(UserData::CountryCode()) == "jp";
}
std::string Utility::CountryCode() {
  return UserData::CountryCode();
}
std::string Utility::CountryCodeSim() {
  return UserData::CountryCodeSim();
}
std::string Utility::CountryCodeSimOrLanguage() {
  return UserData::CountryCodeSimOrLanguage();
}
std::string Utility::DeviceModel() {
  return UserData::DeviceModel();
}
int Utility::VersionCode() {
  return UserData::VersionCode();
}
std::string Utility::VersionName() {
  return UserData::VersionName();
}
std::string Utility::SaveStorageDirectory() {
  return UserData::SaveStorageDirectory();
}
std::string Utility::GetDatabasesDirectory(const std::string& dbName) {
  return UserData::GetDatabasesDirectory(dbName);
}
std::string Utility::AdvertisingId() {
  return UserData::DeviceModel();
}

std::string Utility::DeviceId() {
  std::string id = UserData::DeviceId();
  if (!id.empty()) return id;
  id = UserData::MacAddress();
  if (!id.empty()) return id;
  return platform::PlayerPrefs::GetString(DeviceIdKey, "");
}

void Utility::SetDeviceId(const std::string& id) {
  platform::PlayerPrefs::SetString(DeviceIdKey, id);
  platform::PlayerPrefs::Save();
}

NullableText Utility::GenerateId() {
  std::string path = GenerateIdPath();
  Debug::Log("GenerateId Read : " + path);
  if (!std::filesystem::is_regular_file(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  generateId = s.str();
  return generateId;
}

void Utility::SetGenerateId(const std::string& id) {
  namespace fs = std::filesystem;
  std::string path = GenerateIdPath();
  Debug::Log("GenerateId Write : " + path);
  auto file = Velkor::FileCustom::Create(path);
  if (!file) return;
  file->close();
  // Owner only, before the id is in it.
  std::error_code ec;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                  ec);
  if (ec) {
    Debug::LogError("GenerateId: cannot restrict the file to its owner");
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << id;
}
