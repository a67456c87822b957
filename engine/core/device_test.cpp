/*
 * Exercises log receivers, Guid text, PNG coding and application settings through their public
 * calls. The log and settings tests call Engine::Reset in the middle, then check that receivers
 * are gone and defaults are back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "testing/engine_fixture.h"

namespace device_test {

class DeviceTest : public testkit::EngineTest {};

struct Received {
  std::string message;
  engine::log::LogType type;
};

TEST_F(DeviceTest, LogReceiversSeeEveryLineWithItsType) {
  std::vector<Received> got;
  int id = engine::log::AddReceiver(
      [&](const std::string& m, const std::string& trace, engine::log::LogType t) {
        EXPECT_EQ(trace, "");
        got.push_back({m, t});
        engine::log::Info("from the receiver");  // reaches no receiver
      });
  engine::log::Info("a");
  engine::log::Warning("b");
  engine::log::Error("c");
  // Three lines were logged from outside. The receiver's own Info call would raise this count if
  // it were delivered.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].type, engine::log::LogType::Log);
  EXPECT_EQ(got[1].type, engine::log::LogType::Warning);
  EXPECT_EQ(got[2].type, engine::log::LogType::Error);
  EXPECT_EQ(got[2].message, "c");
  engine::log::RemoveReceiver(id);
  engine::log::Info("d");
  EXPECT_EQ(got.size(), 3u);

  // The id is not kept, so only the reset below can take this receiver away; a count still at 3
  // afterwards shows that it did.
  engine::log::AddReceiver([&](const std::string& m, const std::string&, engine::log::LogType t) {
    got.push_back({m, t});
  });
  engine::Engine::Reset();
  engine::log::Info("after reset");
  EXPECT_EQ(got.size(), 3u);
}

TEST_F(DeviceTest, GuidTextForm) {
  engine::Guid a = engine::Guid::NewGuid();
  std::string text = a.ToString();
  ASSERT_EQ(text.size(), 36u);
  // Eight digits, a dash, four digits and a dash put index 14 at the start of the third group,
  // where a random GUID carries its version, 4.
  EXPECT_EQ(text[14], '4');
  EXPECT_EQ(engine::Guid::Parse(text), a);
  EXPECT_NE(engine::Guid::NewGuid(), a);
  EXPECT_EQ(engine::Guid{}.ToString(), "00000000-0000-0000-0000-000000000000");
  // Braces and upper case are accepted here, but ToString writes lower case without braces, so the
  // text itself does not round-trip.
  auto upper = engine::Guid::Parse("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->ToString(), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  // Among these are a last group one digit short, a 0 in place of the first dash, and a g, which
  // is no hex digit.
  for (const char* bad :
       {"", "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f", "0a1b2c3d04e5f-6071-8293-a4b5c6d7e8f9",
        "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg", "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"})
    EXPECT_FALSE(engine::Guid::Parse(bad)) << bad;
}

TEST_F(DeviceTest, PngBytesDecodeToTheSamePicture) {
  engine::Image img(3, 2, {10, 20, 30, 255});
  // The last pixel of the 3 by 2 picture differs in colour and alpha, so a lost alpha channel or a
  // shifted row would show.
  img.at(2, 1) = {200, 0, 0, 128};
  auto png = engine::EncodePng(img);
  ASSERT_TRUE(png);
  // The PNG signature has one byte before these letters, hence the offset of 1.
  EXPECT_EQ(png->substr(1, 3), "PNG");
  auto back = engine::DecodePng(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels(), img.pixels());
  EXPECT_FALSE(engine::EncodePng(engine::Image()));
}

TEST_F(DeviceTest, PhoneFlagSleepTimeoutAndFrameRateReset) {
  EXPECT_TRUE(engine::Application::isPhone());
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  engine::Application::set_isPhone(false);
  engine::Application::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::Application::set_targetFrameRate(30);
  engine::Engine::Reset();
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  EXPECT_TRUE(engine::Application::isPhone());
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  EXPECT_GE(engine::Application::usedHeapSize(), 0);  // 0 where a sanitizer owns the heap
  EXPECT_GT(engine::Application::systemMemorySize(), 0);
}

}  // namespace device_test
