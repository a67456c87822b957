#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/android_api_level.h"
#include "framework/android_base.h"
#include "framework/dont_destroy_android_singleton.h"
#include "framework/java_stand_ins.h"
#include "framework/user_data.h"
#include "framework/utility.h"
#include "platform/data_dir.h"
#include "platform/prefs.h"
#include "testing/temp_data_dir.h"

namespace java_test {

using platform::java::Args;
using platform::java::CallResult;
using platform::java::Registry;

class JavaTest : public testkit::DataDirTest {};

TEST_F(JavaTest, WithoutJavaSideEveryGetterGivesItsDefault) {
  EXPECT_EQ(UserData::CountryCode(), "");
  EXPECT_EQ(UserData::CountryCodeSimOrLanguage(), "");
  EXPECT_EQ(UserData::VersionCode(), -1);
  EXPECT_EQ(UserData::SaveStorageDirectory(), "");
  EXPECT_FALSE(UserData::IsExistApplicationFromPackageName("jp.example"));
  EXPECT_FALSE(UserData::IsExistApplicationFromApplicationName("Example"));
  EXPECT_FALSE(UserData::IsJapanese());
  EXPECT_FALSE(Utility::Japanese());
  EXPECT_FALSE(UserData::AJC);  // binding is tried again next time
  EXPECT_EQ(UserData::CallStatic<int>("getVersionCode"), 0);
}

TEST_F(JavaTest, DeviceIdFallsThroughToPreference) {
  EXPECT_EQ(Utility::DeviceId(), "");  // no Java side, never written
  Utility::SetDeviceId("kept-id");
  EXPECT_EQ(platform::PlayerPrefs::GetString(Utility::DeviceIdKey), "kept-id");
  EXPECT_EQ(Utility::DeviceId(), "kept-id");
  JavaStandIns::Install();
  JavaStandIns::Device().macAddress = "02:00:00:00:00:01";
  EXPECT_EQ(Utility::DeviceId(), "02:00:00:00:00:01");
  JavaStandIns::Device().deviceId = "java-id";
  EXPECT_EQ(Utility::DeviceId(), "java-id");
  // Saved: a new process reads it back.
  engine::Engine::Reset();
  EXPECT_EQ(Utility::DeviceId(), "kept-id");
}

TEST_F(JavaTest, FailingCallGivesDefaultButBindingStays) {
  Registry::Register(UserData::ClassName).Static("getVersionCode", [](const Args&) {
    return CallResult::Fail("RuntimeException");
  });
  EXPECT_EQ(UserData::VersionCode(), -1);
  EXPECT_TRUE(UserData::AJC);
  EXPECT_EQ(UserData::CountryCode(), "");  // no such method
}

TEST_F(JavaTest, StandInDeviceData) {
  JavaStandIns::Install();
  EXPECT_EQ(UserData::CountryCode(), "JP");
  EXPECT_EQ(UserData::VersionCode(), 45);
  EXPECT_EQ(Utility::AdvertisingId(), Utility::DeviceModel());
  EXPECT_EQ(UserData::SaveStorageDirectory(), platform::DataDir() + "/");
  JavaStandIns::Device().installedPackages.insert("jp.example.line");
  EXPECT_TRUE(UserData::IsExistApplicationFromPackageName("jp.example.line"));
  EXPECT_FALSE(UserData::IsExistApplicationFromPackageName("jp.example.other"));
  // Calls are recorded, read anew every time.
  UserData::CountryCode();
  EXPECT_EQ(JavaStandIns::Find(JavaStandIns::kUserData)->CallsOf("getCountryCode").size(), 2u);
}

TEST_F(JavaTest, CountryRules) {
  JavaStandIns::Install();
  struct Case {
    std::string country, sim;
    bool japanese;
    std::string simOrLanguage;
  };
  const Case cases[] = {
      {"JP", "", true, "JP"}, {"Jp", "us", true, "us"},  {"jp", "", true, "jp"},
      {"", "", false, ""},    {"jpn", "", false, "jpn"}, {"TW", "tw", false, "tw"},
  };
  for (const auto& c : cases) {
    JavaStandIns::Device().countryCode = c.country;
    JavaStandIns::Device().countryCodeSim = c.sim;
    EXPECT_EQ(UserData::IsJapanese(), c.japanese) << c.country;
    EXPECT_EQ(Utility::Japanese(), c.japanese) << c.country;
    EXPECT_EQ(UserData::CountryCodeSimOrLanguage(), c.simOrLanguage) << c.country << "/" << c.sim;
  }
}

TEST_F(JavaTest, ApiLevel) {
  struct Case {
    int sdk;
    bool older;
  };
  for (const Case& c : {Case{25, true}, Case{26, false}, Case{33, false}}) {
    engine::Engine::Reset();
    Registry::Register("android.os.Build$VERSION").StaticInt("SDK_INT", c.sdk);
    EXPECT_EQ(AndroidApiLevel::IsOlder(), c.older) << c.sdk;
    EXPECT_TRUE(AndroidApiLevel::isInitialized);
  }
  // Read once: a later change of the Java side is not seen.
  Registry::Register("android.os.Build$VERSION").StaticInt("SDK_INT", 10);
  EXPECT_FALSE(AndroidApiLevel::IsOlder());
}

TEST_F(JavaTest, ApiLevelFailureRetries) {
  EXPECT_FALSE(AndroidApiLevel::IsOlder());
  EXPECT_FALSE(AndroidApiLevel::isInitialized);
  EXPECT_EQ(AndroidApiLevel::androidVersion, 999);
  EXPECT_TRUE(Logged("android.os.Build$VERSION"));
  Registry::Register("android.os.Build$VERSION");  // the field is missing
  engine::log::ClearCaptured();
  AndroidApiLevel::Initialize();
  EXPECT_TRUE(Logged("SDK_INT"));
  Registry::Register("android.os.Build$VERSION").StaticInt("SDK_INT", 21);
  EXPECT_TRUE(AndroidApiLevel::IsOlder());
}

TEST_F(JavaTest, GenerateIdFile) {
  JavaStandIns::Install();
  Utility::generateId = "earlier";
  EXPECT_EQ(Utility::GenerateId(), std::nullopt);  // null, not ""
  EXPECT_EQ(Utility::generateId, "earlier");
  EXPECT_TRUE(Logged("GenerateId Read : " + platform::DataDir() + "/GenerateId.txt"));

  Utility::SetGenerateId("id-123");
  std::string path = platform::DataDir() + "/GenerateId.txt";
  auto perms = std::filesystem::status(path).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Utility::GenerateId(), "id-123");
  Utility::SetGenerateId("id-4");  // replaced, nothing appended
  EXPECT_EQ(Utility::GenerateId(), "id-4");
  EXPECT_EQ(Utility::generateId, "id-4");
  EXPECT_FALSE(Logged("id-4"));  // the id itself is never logged
}

TEST_F(JavaTest, GenerateIdWithoutJavaSideStaysInTheDataDirectory) {
  namespace fs = std::filesystem;
  const fs::path stray = fs::current_path() / Utility::GenerateIdFile;
  ASSERT_FALSE(fs::exists(stray));
  Utility::SetGenerateId("id-7");
  bool strayWritten = fs::exists(stray);
  if (strayWritten) fs::remove(stray);
  EXPECT_FALSE(strayWritten) << "written to the working directory";
  EXPECT_TRUE(fs::is_regular_file(platform::DataDir() + "/GenerateId.txt"));
  EXPECT_EQ(Utility::GenerateId(), "id-7");
}

// Binds com.tarnwick.unityplugin.DialogManager.
struct DialogManager : DontDestroyAndroidSingleton<DialogManager> {};

TEST_F(JavaTest, PluginClassMissingThenPresent) {
  EXPECT_FALSE(DialogManager::CallStaticAction("closeDialog"));
  EXPECT_TRUE(Logged("com.tarnwick.unityplugin.DialogManagerは存在しません。"));
  EXPECT_EQ(DialogManager::CallStaticFunc<int>("count", 7), 7);
  JavaStandIns::Install();
  EXPECT_TRUE(DialogManager::CallStaticAction("closeDialog"));  // bound on this call
  EXPECT_EQ(JavaStandIns::Find(JavaStandIns::kDialogManager)->CallsOf("closeDialog").size(), 1u);
  engine::log::ClearCaptured();
  EXPECT_FALSE(DialogManager::CallStaticAction("noSuchMethod"));
  EXPECT_TRUE(Logged("GetPlugin().CallStatic(methodName, args)の実行に失敗しました。"));
  EXPECT_EQ(DialogManager::CallStaticFunc<int>("noSuchMethod", 3), 3);
  EXPECT_TRUE(Logged("GetPlugin().CallStatic<T>(methodName, args)の実行に失敗しました。"));
  EXPECT_EQ(DialogManager::className(), "");  // the plain form leaves it alone
}

TEST_F(JavaTest, PluginByName) {
  Registry::Register("a.One");
  EXPECT_EQ(DialogManager::GetPlugin("a.One")->name(), "a.One");
  EXPECT_EQ(DialogManager::className(), "a.One");
  // A failed bind keeps the previous handle.
  EXPECT_EQ(DialogManager::GetPlugin("a.Two")->name(), "a.One");
  EXPECT_EQ(DialogManager::className(), "a.Two");
  EXPECT_TRUE(Logged("a.Twoは存在しません。"));
}

TEST_F(JavaTest, ResetForgetsEveryJavaStatic) {
  JavaStandIns::Install();
  JavaStandIns::Device().countryCode = "TW";
  ASSERT_NE(DialogManager::GetPlugin(), nullptr);
  DialogManager::GetPlugin("x.Named");
  ASSERT_EQ(UserData::CountryCode(), "TW");
  ASSERT_FALSE(AndroidApiLevel::IsOlder());
  Utility::SetGenerateId("id-9");
  ASSERT_EQ(Utility::GenerateId(), "id-9");

  engine::Engine::Reset();
  EXPECT_EQ(DialogManager::GetPlugin(), nullptr);  // not the handle of the last run
  EXPECT_EQ(DialogManager::className(), "");
  EXPECT_FALSE(UserData::AJC);
  EXPECT_FALSE(AndroidApiLevel::isInitialized);
  EXPECT_EQ(AndroidApiLevel::androidVersion, 999);
  EXPECT_EQ(Utility::generateId, "");
  EXPECT_EQ(JavaStandIns::Device().countryCode, "JP");
}

struct TestBridge : AndroidBase<TestBridge> {
  std::string ClassName() const override { return "com.example.Bridge"; }
};

TEST_F(JavaTest, BridgeBase) {
  // No registered instance: every call does nothing.
  EXPECT_EQ(TestBridge::AJO(), nullptr);
  EXPECT_FALSE(TestBridge::ExistAndroidJavaObject());
  EXPECT_EQ(TestBridge::Call<int>("count"), 0);

  engine::GameObject::Create("Bridge")->AddComponent<TestBridge>();
  EXPECT_FALSE(TestBridge::ExistAndroidJavaClass());  // class missing, nothing logged
  auto& cls = Registry::Register("com.example.Bridge").Constructible(false);
  EXPECT_FALSE(TestBridge::ExistAndroidJavaObject());
  cls.Constructible(true)
      .Instance("count",
                [](int, const Args&) {
                  return CallResult{true, int32_t(5), {}};
                })
      .Static("name", [](const Args&) {
        return CallResult{true, "bridge", {}};
      });
  EXPECT_TRUE(TestBridge::ExistAndroidJavaObject());  // retried
  EXPECT_EQ(TestBridge::Call<int>("count"), 5);
  EXPECT_EQ(TestBridge::Call<int>("missing"), 0);
  EXPECT_EQ(TestBridge::CallStatic<std::string>("name"), "bridge");
  TestBridge::Call("count", {int32_t(1), true, std::string("x")});
  auto calls = cls.CallsOf("count");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls.back().args.size(), 3u);
  EXPECT_EQ(cls.objects(), 1);  // the object is kept
  EXPECT_FALSE(TestBridge::Skip());
}

}  // namespace java_test
