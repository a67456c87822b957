// The promotion page against a loopback image host: its display time, the
// ten-second limits, the start delay, the touch areas and a bad picture.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ads/ads_fixture.h"
#include "ads/page_manager.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_root.h"
#include "platform/link_opener.h"
#include "platform/settings.h"

namespace {

// Hears the page's start and finish.
class PageListener : public engine::Behaviour {
 public:
  int starts = 0, finishes = 0;
  void StartMorePage() { ++starts; }
  void FinishMorePage() { ++finishes; }
  // Messages are delivered by name through this table, so both names must match the texts
  // PageManager sends.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(), {engine::Method("StartMorePage", &PageListener::StartMorePage),
                                  engine::Method("FinishMorePage", &PageListener::FinishMorePage)});
    return &table;
  }
};

class PromotionTest : public AdsTest {
 protected:
  // The host setting is taken from the environment, so the override and the Reload must come
  // before a page's Awake builds its addresses from it.
  void SetUp() override {
    AdsTest::SetUp();
    env = platform::Settings::EnvironmentName(PageManager::HostKey);
    setenv(env.c_str(), host.Url("/promo").c_str(), 1);
    platform::Settings::Reload();
    png = *engine::EncodePng(engine::Image(8, 8, engine::Pixel{200, 80, 80, 255}));
  }
  void TearDown() override {
    unsetenv(env.c_str());
    platform::Settings::Reload();
    AdsTest::TearDown();
  }
  // Every folder answers the same files; an empty option text is a 404.
  void Serve(const std::string& option, const std::string& picture) {
    // Captures the texts by value, because the server calls the lambda after Serve has returned.
    host.Fallback([=, this](const testkit::LoggedRequest& r) -> testkit::ServerReply {
      auto ends = [&](const char* s) {
        const std::string t = s;
        // The size check comes first: for a path shorter than the ending, the subtraction would
        // wrap around.
        return r.path.size() >= t.size() &&
               r.path.compare(r.path.size() - t.size(), t.size(), t) == 0;
      };
      if (ends("/url.txt")) return {200, "https://example.com/other", "text/plain"};
      if (ends("/bg.png")) return {200, picture, "image/png"};
      if (ends("/open.txt")) return {200, "x,0.1,y,0.8,w,0.8,h,0.1", "text/plain"};
      if (ends("/close.txt")) return {200, "X,0.5,Y,0.8,W,0.5,H,0.2", "text/plain"};
      if (ends("/option.txt") && !option.empty()) return {200, option, "text/plain"};
      return {404, "", "text/plain"};
    });
  }
  // The fields are filled while the creation batch is still open; offset must be set before Start,
  // since Reset fails a page without it.
  PageManager* Page() {
    auto* ui = engine::ui::UiRoot::Create();
    listener = engine::GameObject::Create("Listener")->AddComponent<PageListener>();
    engine::CreationBatch batch;
    auto* page = engine::GameObject::Create("PageManager")->AddComponent<PageManager>();
    page->offset = engine::ui::CreateChild(ui->gameObject(), "Offset");
    page->image = engine::ui::AddChild<engine::ui::TextureWidget>(page->offset.get(), "Image");
    page->sendStartMessage = {listener->gameObject()};
    page->sendFinishMessage = {listener->gameObject()};
    return page;
  }
  // Frames with a short real pause each, so loopback answers arrive.
  void Seconds(float s) {
    // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so 1/60 s gives one
    // frame and 4.4 s gives 264.
    for (int i = 0, n = int(s * 60 + 0.5f); i < n; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(1500));
    }
  }
  void WaitOpen() {
    // Gives up after 1200 frames, 20 s of game time and twice the connect limit. A failed
    // assertion leaves only this helper; the calling test runs on.
    for (int i = 0; i < 1200 && listener->starts == 0; ++i) Seconds(1.0f / 60);
    ASSERT_EQ(listener->starts, 1);
  }

  testkit::LoopbackServer host;
  std::string env, png;
  PageListener* listener = nullptr;
};

TEST_F(PromotionTest, OptionsWithTimeFiveShowThePageForFiveSeconds) {
  Serve("time,5", png);
  engine::Ref<PageManager> page = Page();
  // The start message comes before the 0.25 s scale-in, so the 5 s run out about 5.25 s after it:
  // at 4.9 s the page is still there, at 5.4 s it is gone.
  WaitOpen();
  Seconds(0.5f);
  EXPECT_EQ(page->mode, PageManager::Mode::Page);
  Seconds(4.4f);
  EXPECT_EQ(listener->finishes, 0);
  Seconds(0.5f);
  EXPECT_EQ(listener->finishes, 1);
  EXPECT_FALSE(page);
}

TEST_F(PromotionTest, WithoutOptionsThePageOpensAfterTenSecondsAndClosesTenSecondsLater) {
  Serve("", png);
  engine::Ref<PageManager> page = Page();
  // Opening at about 10 s, scaling for 0.25 s and waiting 10 s puts the end near 20.25 s, between
  // the last two checks at 20.2 s and 20.7 s.
  Seconds(9.5f);
  EXPECT_EQ(listener->starts, 0);
  Seconds(0.7f);
  EXPECT_EQ(listener->starts, 1);
  Seconds(10.0f);
  EXPECT_EQ(listener->finishes, 0);
  Seconds(0.5f);
  EXPECT_EQ(listener->finishes, 1);
}

TEST_F(PromotionTest, ADelayOfThreeOpensThePageThreeSecondsAfterTheDownloadsBegan) {
  Serve("delay,3,time,5", png);
  Page();
  Seconds(2.8f);
  EXPECT_EQ(listener->starts, 0);
  Seconds(0.4f);
  EXPECT_EQ(listener->starts, 1);
}

TEST_F(PromotionTest, AnOddOptionTextIsIgnoredButCountsAsArrived) {
  // Three items make no full pairs, so neither value is used, yet isOption is set and the page
  // opens as soon as the required files are in.
  Serve("time,5,delay", png);
  Page();
  Seconds(1.0f);
  EXPECT_EQ(listener->starts, 1) << "opened at once, not after ten seconds";
}

TEST_F(PromotionTest, ATouchEndingInsideBothAreasOpensTheLink) {
  Serve("time,9", png);
  Page();
  WaitOpen();
  Seconds(0.5f);
  // Both areas hold a point 15 % up from the bottom on the right.
  const engine::Vector2 p{engine::Screen::width * 0.7f, engine::Screen::height * 0.15f};
  engine::InputDevice::TouchDown(0, p);
  Step();
  engine::InputDevice::TouchUp(0);
  // The first frame sees the ended touch, opens the link and sets Finish; the second runs
  // FinishStep, which sends the message.
  Step(2);
  EXPECT_EQ(platform::LinkOpener::Opened(), std::vector<std::string>{"https://example.com/other"});
  EXPECT_EQ(listener->finishes, 1);
}

TEST_F(PromotionTest, APictureThatIsNoPngEndsThePageUnshown) {
  // The answer has status 200, so it is the PNG check that rejects it. Failure leads to Finish
  // without passing OpenStep, hence a finish without a start.
  Serve("time,5", "<html>not found</html>");
  engine::Ref<PageManager> page = Page();
  for (int i = 0; i < 600 && listener->finishes == 0; ++i) Seconds(1.0f / 60);
  EXPECT_EQ(listener->finishes, 1);
  EXPECT_EQ(listener->starts, 0);
  EXPECT_FALSE(page);
}

TEST_F(PromotionTest, AreasAreFractionsOfTheScreenFromTheTopLeft) {
  // The capital Y shows that keys ignore case, and the lone z that an unpaired last item is
  // dropped.
  const PageManager::PixelRect r = PageManager::ParseArea("x,0.1,Y,0.8,w,0.8,h,0.1,z");
  const float W = float(engine::Screen::width), H = float(engine::Screen::height);
  EXPECT_FLOAT_EQ(r.x, 0.1f * W);
  EXPECT_FLOAT_EQ(r.y, H - 0.8f * H - 0.1f * H);
  EXPECT_FLOAT_EQ(r.width, 0.8f * W);
  EXPECT_FLOAT_EQ(r.height, 0.1f * H);
}

}  // namespace
