// The house at rest, as the window runs it: its frames change nothing that is
// kept, so they write nothing.

#include <gtest/gtest.h>

#include "app/house_test_fixture.h"
#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "platform/prefs.h"
#include "shell/ui_notice.h"

namespace {

class HouseAtRestTest : public HouseTest {};

TEST_F(HouseAtRestTest, FramesAtRestWriteNoPreferences) {
  engine::Graphics::SetRenderEveryFrame(true);
  Step(60);  // the first frames may settle what the start left
  platform::PrefsStore& store = platform::PlayerPrefs::Store();
  const int before = store.writes();
  Step(120);
  EXPECT_EQ(store.writes(), before);
  EXPECT_FALSE(store.dirty());

  // The achievement badge's count is still saved when it changes.
  const int count = UINotice::GetNotice(UINoticeType::Achieve);
  UINotice::SetNotice(UINoticeType::Achieve, count + 3);
  EXPECT_GT(store.writes(), before);
  EXPECT_EQ(platform::PrefsStore(store.path()).GetInt("UINotice.NoticeStatus.Key.Achieve"),
            count + 3);
  engine::Graphics::SetRenderEveryFrame(false);
}

}  // namespace
