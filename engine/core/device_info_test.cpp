#include "engine/core/device_info.h"

#include <gtest/gtest.h>

#include "testing/engine_fixture.h"

namespace {

class DeviceInfoTest : public testkit::EngineTest {};

TEST_F(DeviceInfoTest, MachineTextsUntilSetAndBackAfterTheReset) {
  const std::string model = engine::DeviceInfo::deviceModel();
  const std::string os = engine::DeviceInfo::operatingSystem();
  EXPECT_FALSE(model.empty());
  EXPECT_FALSE(os.empty());
  engine::DeviceInfo::set_deviceModel("Phone X");
  engine::DeviceInfo::set_operatingSystem("Android OS 8.0.0 / API-26");
  EXPECT_EQ(engine::DeviceInfo::deviceModel(), "Phone X");
  EXPECT_EQ(engine::DeviceInfo::operatingSystem(), "Android OS 8.0.0 / API-26");
  engine::Engine::Reset();
  EXPECT_EQ(engine::DeviceInfo::deviceModel(), model);
  EXPECT_EQ(engine::DeviceInfo::operatingSystem(), os);
}

}  // namespace
