// The screenshot as the house builds it: the capture into "SS/", the one
// picture kept, the preview fitted, the time-out, the zoom and the share.

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_root.h"
#include "framework/java_stand_ins.h"
#include "framework/store_links.h"
#include "platform/data_dir.h"
#include "platform/java_bridge.h"
#include "platform/share_sheet.h"
#include "shell/localization_custom.h"
#include "social/screenshot_button.h"
#include "social/screenshot_scene.h"
#include "social/social_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// Lists the file names in the picture folder. The error code makes a missing folder give an empty
// list instead of an exception. Directory order is unspecified, so comparing with a fixed list
// works only while at most one picture is expected.
std::vector<std::string> Pictures() {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& e : fs::directory_iterator(ScreenShotButton::FolderPath(), ignored))
    names.push_back(e.path().filename().string());
  return names;
}

class ScreenShotTest : public SocialTest {
 protected:
  // The clock is pinned to 2026-12-28 09:05:07 because the file name is made from the local time.
  // The panel is replaced by a plain child, so the tests can read its offset from `bar`. The last
  // Step lets the new components start before a test looks at them.
  void SetUp() override {
    SocialTest::SetUp();
    JavaStandIns::Install();
    engine::Clock::Set(engine::Clock::TicksFromDate({2026, 12, 28, 9, 5, 7}));
    ui = engine::ui::UiRoot::Create()->gameObject();
    bar = engine::ui::CreateChild(ui, "FrontPanel");
    shot = BuildScreenShotWindow(ui);
    shot->frontPanel = bar;
    Step();
  }
  // Steps until the capture has ended, shown or given up (at most 6 s).
  void Capture() {
    shot->OnClick();
    // `click` stays true while a capture runs, so the loop ends as soon as the capture does. The
    // limit of 400 steps is longer than the 5 s time-out, so a capture that gives up is also seen
    // to its end.
    for (int i = 0; i < 400 && shot->click; ++i) Step();
  }
  size_t Scans() {
    return platform::java::Registry::Find(JavaStandIns::kMediaScanner)->calls().size();
  }
  engine::GameObject* ui = nullptr;
  engine::GameObject* bar = nullptr;
  ScreenShotButton* shot = nullptr;
};

TEST_F(ScreenShotTest, ACaptureIsKeptAloneAndShownFitted) {
  constexpr int kPreview = 390;  // the window's preview height, under its title bar
  // Checked before any capture: the fitting height comes from the built preview, not from an
  // earlier picture.
  EXPECT_FLOAT_EQ(shot->textureHeight, kPreview);
  Capture();
  EXPECT_EQ(shot->path, "SS/2026-12-28-09-05-07.png");
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"2026-12-28-09-05-07.png"}));
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, 0);
  EXPECT_TRUE(shot->targetTexture->gameObject()->activeSelf());
  EXPECT_TRUE(shot->targetTexture->hasPicture());
  EXPECT_EQ(shot->targetTexture->height(), kPreview);
  EXPECT_TRUE(shot->screenShotWindow->IsOpen());
  EXPECT_EQ(shot->screenShotWindow->text(), Body("273") + "\n" + Body("274"));
  ASSERT_EQ(Scans(), 1u);
  const auto& scan = platform::java::Registry::Find(JavaStandIns::kMediaScanner)->calls()[0];
  EXPECT_EQ(scan.method, "scanFile");
  EXPECT_EQ(std::get<std::string>(scan.args.at(0)),
            platform::DataDir() + "/SS/2026-12-28-09-05-07.png");
  EXPECT_EQ(std::get<std::string>(scan.args.at(1)), "image/png");
  EXPECT_EQ(shot->screenShotShareButton->textureUrl, shot->AbsolutePath());
  EXPECT_EQ(shot->screenShotShareButton->url, "");

  // A second capture a second later leaves only the second picture.
  engine::Clock::Set(engine::Clock::TicksFromDate({2026, 12, 28, 9, 5, 8}));
  // The clock moves on first because names have a resolution of one second. Within the same second
  // both captures would share a name, and the listing could not show that the older picture was
  // removed.
  Capture();
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"2026-12-28-09-05-08.png"}));
}

// For 1080 x 1920 and a height of 600, the long side becomes 600 and the short one 1080 * 600 /
// 1920 = 337.5, cut to 337. A picture lying on its side gets 600 as its width instead. The 500 x
// 500 case shows that smaller pictures are enlarged too.
TEST_F(ScreenShotTest, APictureFitsItsLongerSideIntoTheHeight) {
  struct Case {
    int w, h, fitW, fitH;
  } cases[] = {{1080, 1920, 337, 600}, {1920, 1080, 600, 337}, {500, 500, 600, 600}};
  for (const Case& c : cases)
    EXPECT_EQ(ScreenShotButton::Fit(c.w, c.h, 600), std::make_pair(c.fitW, c.fitH)) << c.w;
}

TEST_F(ScreenShotTest, APictureThatNeverAppearsGivesUpAfterFiveSeconds) {
  shot->OnClick();
  // The folder cannot take the file: a plain file stands in its place.
  fs::remove_all(ScreenShotButton::FolderPath());
  std::ofstream(ScreenShotButton::FolderPath()) << "x";
  // No step has run since the click, so the panel must already be moved out by OnClick itself.
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, -10000);
  for (int i = 0; i < 290; ++i) Step();  // 4.8 s
  EXPECT_TRUE(shot->click);
  // With 290 steps taking 4.8 s, these 20 bring the wait to about 5.1 s, just past the limit.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FALSE(shot->click);
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, 0);
  EXPECT_FALSE(shot->screenShotWindow->IsOpen());
  EXPECT_EQ(Scans(), 0u);

  // A later capture goes through again.
  fs::remove(ScreenShotButton::FolderPath());
  // The blocking file is gone and no folder has replaced it, so this capture also depends on the
  // folder being created again.
  Capture();
  EXPECT_TRUE(shot->screenShotWindow->IsOpen());
}

TEST_F(ScreenShotTest, APictureThatDoesNotDecodeIsNotShown) {
  shot->OnClick();
  // A directory at the picture's own path satisfies a check for existence but cannot be read as an
  // image. The path is usable here because OnClick has already chosen the name.
  fs::create_directories(shot->AbsolutePath());  // there, but no picture
  // Thirty steps are about half a second, far below the 5 s limit, so a capture that ends here
  // ended because of the decoding and not the time-out.
  for (int i = 0; i < 30 && shot->click; ++i) Step();
  EXPECT_FALSE(shot->click);
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, 0);
  EXPECT_FALSE(shot->screenShotWindow->IsOpen());
  EXPECT_FALSE(shot->targetTexture->gameObject()->activeSelf());
}

TEST_F(ScreenShotTest, ATapDuringTheZoomDoesNothing) {
  Capture();
  for (int i = 0; i < 40; ++i) Step();  // the window has opened
  engine::GameObject* preview = shot->targetTexture->gameObject();
  shot->TextureZoom();
  EXPECT_TRUE(shot->zoom);
  EXPECT_TRUE(shot->zoomFilter->activeSelf());
  for (int i = 0; i < 10; ++i) Step();
  // Ten steps into the animation the tap must be ignored. If it counted, `zoom` would turn false
  // and the picture would head back before reaching its enlarged place.
  shot->TextureZoom();  // mid-tween
  EXPECT_TRUE(shot->zoom);
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_FALSE(shot->zoomAnim);
  EXPECT_FLOAT_EQ(preview->transform().localPosition().y, 46);
  EXPECT_FLOAT_EQ(preview->transform().localPosition().z, -200);
  EXPECT_FLOAT_EQ(preview->transform().localScale().x, 2);
  EXPECT_FLOAT_EQ(preview->transform().localPosition().x, 0);

  // Accepted this time because zoomAnim has been cleared; the same call now runs the way back and
  // ends with the filter switched off.
  shot->TextureZoom();
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_FALSE(shot->zoom);
  EXPECT_FLOAT_EQ(preview->transform().localPosition().y, 133);
  EXPECT_FLOAT_EQ(preview->transform().localScale().x, 1);
  EXPECT_FALSE(shot->zoomFilter->activeSelf());
}

TEST_F(ScreenShotTest, TheShareTextCarriesTheIdWhenThereIsOne) {
  // The share text puts a blank line between the two sentences, where the preview window's text
  // has a single line break.
  const std::string head = Body("273") + "\n\n" + Body("274");
  const std::string links = "\n\nAndroid\n" + StoreLinks::Android() + "\n\niOS\n" +
                            StoreLinks::IOS() + "\n\n#pelorin_game";
  owner->data.resisteredId = "";
  EXPECT_EQ(ScreenShotButton::ShareText(), head + links);
  // A registered id adds one more paragraph between the opening sentences and the store links; an
  // empty id leaves no gap behind.
  owner->data.resisteredId = "123";
  EXPECT_EQ(ScreenShotButton::ShareText(), head + "\n\n" + Body("275") + "123" + links);
}

TEST_F(ScreenShotTest, TheShareHandsOnThePictureLogsAndTellsTheAlbum) {
  Capture();
  ScreenShotShareButton* share = shot->screenShotShareButton.get();
  share->albumManager = engine::ui::CreateChild(ui, "AlbumManager");
  share->OnClick();
  ASSERT_EQ(platform::ShareSheet::Shared().size(), 1u);
  EXPECT_EQ(platform::ShareSheet::Shared()[0].imagePath, shot->AbsolutePath());
  EXPECT_EQ(platform::ShareSheet::Shared()[0].text, ScreenShotButton::ShareText());
  EXPECT_EQ(social_links::Hooks().finishShareCalls, 1);
  // The log request goes out over later frames, so the test steps until the server has received it
  // before reading its form.
  StepUntil([&] { return !game.server().RequestsTo("/history/insertUserAction").empty(); });
  EXPECT_EQ(Form(game.server().RequestsTo("/history/insertUserAction")[0], "action_category"),
            "105");

  // A registered album finish is called instead.
  engine::GameObject* called = nullptr;
  social_links::Hooks().finishShare = [&](engine::GameObject* album) { called = album; };
  share->OnClick();
  EXPECT_EQ(called, share->albumManager.get());
  // The count stays at 1 from the first share: once a finish function is set, it is called in
  // place of the counted default.
  EXPECT_EQ(social_links::Hooks().finishShareCalls, 1);
}

}  // namespace
