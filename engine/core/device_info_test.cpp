/*
 * Checks that the device texts can be overridden and that an engine reset brings back what the
 * machine reported, and that locale names map to language names. The first test reads its expected
 * values from the running machine before it sets any, so it holds on any host.
 */
#include "engine/core/device_info.h"

#include <gtest/gtest.h>

#include "testing/engine_fixture.h"

namespace {

class DeviceInfoTest : public testkit::EngineTest {};

TEST_F(DeviceInfoTest, MachineTextsUntilSetAndBackAfterTheReset) {
  const std::string model = engine::DeviceInfo::deviceModel();
  const std::string os = engine::DeviceInfo::operatingSystem();
  const std::string language = engine::DeviceInfo::systemLanguage();
  EXPECT_FALSE(model.empty());
  EXPECT_FALSE(os.empty());
  engine::DeviceInfo::set_deviceModel("Phone X");
  engine::DeviceInfo::set_operatingSystem("Android OS 8.0.0 / API-26");
  engine::DeviceInfo::set_systemLanguage("Japanese");
  EXPECT_EQ(engine::DeviceInfo::systemLanguage(), "Japanese");
  EXPECT_EQ(engine::DeviceInfo::deviceModel(), "Phone X");
  EXPECT_EQ(engine::DeviceInfo::operatingSystem(), "Android OS 8.0.0 / API-26");
  engine::Engine::Reset();
  EXPECT_EQ(engine::DeviceInfo::deviceModel(), model);
  EXPECT_EQ(engine::DeviceInfo::operatingSystem(), os);
  EXPECT_EQ(engine::DeviceInfo::systemLanguage(), language);
}

TEST_F(DeviceInfoTest, LanguageOfLocaleNamesTheLanguageCode) {
  // Territory and encoding are optional: "ja_JP.UTF-8" and "de" both resolve. A locale without a
  // language gives "Unknown", not an empty text.
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"ja_JP.UTF-8", "Japanese"}, {"en_US", "English"},
      {"zh_TW.UTF-8", "Chinese"},  {"de", "German"},
      {"C.UTF-8", "Unknown"},      {"", "Unknown"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::DeviceInfo::LanguageOfLocale(c.locale), c.name) << c.locale;
}

}  // namespace
