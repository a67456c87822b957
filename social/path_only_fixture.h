#pragma once
// Tests of the windows whose requests are addressed by a path alone
// (guilds, invitations): the friends screens' fixture with the bare paths
// pointed at the game server stand-in.

#include <cstdlib>

#include "net/url.h"
#include "platform/settings.h"
#include "social/social_fixture.h"

class PathOnlyTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    env_ = platform::Settings::EnvironmentName(URL::kPathOnlyBaseKey);
    setenv(env_.c_str(), game.server().Url("").c_str(), 1);
    platform::Settings::Reload();
  }
  void TearDown() override {
    unsetenv(env_.c_str());
    platform::Settings::Reload();
    SocialTest::TearDown();
  }

 private:
  std::string env_;
};
