// The capture tool: the 3:5 cut, the picture in the pictures folder, its
// listing and stepping, the time-out and the clock.

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/render/capture.h"
#include "engine/ui/ui_root.h"
#include "framework/java_stand_ins.h"
#include "framework/user_data.h"
#include "platform/java_bridge.h"
#include "social/capture_tool.h"
#include "social/social_fixture.h"

namespace {

namespace fs = std::filesystem;

class CaptureToolTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    JavaStandIns::Install();
    // A fixed clock makes the label and the file name exact strings to compare with.
    engine::Clock::Set(engine::Clock::TicksFromDate({2026, 12, 28, 9, 5, 7}));
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    engine::GameObject* go = engine::ui::CreateChild(ui, "Ribbadon");
    tool = go->AddComponent<_Ribbadon>();
    tool->targetTexture = engine::ui::AddChild<engine::ui::TextureWidget>(go, "Preview");
    // Must come before the first Step: Start takes the height 500 from here as the size that later
    // pictures are fitted to.
    tool->targetTexture->SetDimensions(300, 500);
    tool->label = engine::ui::AddChild<engine::ui::Label>(go, "Clock");
    Step();
  }
  void Capture() {
    tool->OnClick();
    for (int i = 0; i < 400 && tool->click; ++i) Step();
  }
  // Writes a blank picture of the given size straight into the folder, without a capture; the
  // content is PNG whatever the name says.
  void Picture(const std::string& name, int w, int h) {
    fs::create_directories(tool->AbsoluteFolderPath());
    ASSERT_TRUE(engine::WritePng(engine::Image(w, h), tool->AbsoluteFolderPath() + "/" + name));
  }
  _Ribbadon* tool = nullptr;
};

TEST_F(CaptureToolTest, TheCutKeepsTheMiddleAtThreeToFive) {
  // The cases take both ways through CutOf. 450x800 is narrower than 3:5, so 450 / 3 x 5 = 750
  // rows stay and (800 - 750) / 2 = 25 go at the top. 1920x1080 is landscape, so 1080 / 5 x 3 =
  // 648 columns stay, starting at (1920 - 648) / 2 = 636.
  struct Case {
    int w, h;
    float x, y;
    int cutW, cutH;
  } cases[] = {{1080, 1920, 0, 60, 1080, 1800},
               {1536, 2048, 153.6f, 0, 1228, 2048},
               {1920, 1080, 636, 0, 648, 1080},
               {450, 800, 0, 25, 450, 750}};
  for (const Case& c : cases) {
    const _Ribbadon::Cut cut = _Ribbadon::CutOf(c.w, c.h);
    // The offsets are floats with rounding error, hence the tolerance; the sizes are truncated to
    // whole pixels and compared exactly.
    EXPECT_NEAR(cut.x, c.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(cut.y, c.y, 1e-3) << c.w << "x" << c.h;
    EXPECT_EQ(cut.width, c.cutW) << c.w << "x" << c.h;
    EXPECT_EQ(cut.height, c.cutH) << c.w << "x" << c.h;
  }
  engine::Image frame(4, 10);
  frame.at(0, 1).r = 200;  // the first kept row
  const engine::Image cut = _Ribbadon::CutImage(frame);
  EXPECT_EQ(cut.width(), 4);
  EXPECT_EQ(cut.height(), 6);  // 4 / 3 x 5 = 6.67 of 10 rows, from row 1.67
  EXPECT_EQ(cut.at(0, 0).r, 200);
}

TEST_F(CaptureToolTest, ACaptureGoesToThePicturesFolderAndIsShown) {
  EXPECT_EQ(tool->folderPath, "/Pelorin");
  EXPECT_EQ(tool->AbsoluteFolderPath(), UserData::ExternalStorageDirectory() + "/Pelorin");
  EXPECT_EQ(tool->label->text(), "2026/12/28 09:05:07");
  tool->OnClick();
  tool->OnClick();  // a second tap while it runs
  // The bound of 400 steps lies beyond the capture's own time-out, so a failed capture ends the
  // loop as well and shows up in the checks below.
  for (int i = 0; i < 400 && tool->click; ++i) Step();
  EXPECT_EQ(tool->fileName, "2026-12-28-09-05-07.png");
  const std::string file = tool->AbsoluteFilePath();
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const auto picture = engine::DecodePng(bytes);
  ASSERT_TRUE(picture);
  // Takes the screen size from a frame of its own, so the expected cut holds for whatever size the
  // test screen has.
  const auto frame = engine::ScreenCapture::CaptureScreenshotAsImage();
  const _Ribbadon::Cut cut = _Ribbadon::CutOf(frame.width(), frame.height());
  EXPECT_EQ(picture->width(), cut.width);
  EXPECT_EQ(picture->height(), cut.height);
  EXPECT_TRUE(tool->targetTexture->gameObject()->activeSelf());
  // The cut is taller than wide, so the height is the side that is fitted to the 500 noted at
  // Start.
  EXPECT_EQ(tool->targetTexture->height(), 500);
  const auto& scans = platform::java::Registry::Find(JavaStandIns::kMediaScanner)->calls();
  // A single scan shows that the second tap did not start another capture.
  ASSERT_EQ(scans.size(), 1u);
  EXPECT_EQ(std::get<std::string>(scans[0].args.at(0)), file);
}

TEST_F(CaptureToolTest, ACaptureWhoseFileNeverAppearsGivesUp) {
  fs::create_directories(fs::path(tool->AbsoluteFolderPath()).parent_path());
  // A plain file stands where the folder should be, so creating the folder and writing the picture
  // both fail and the time-out is the one way out.
  std::ofstream(tool->AbsoluteFolderPath()) << "x";  // no folder can be made
  tool->OnClick();
  // The two loops bracket the limit: after 290 steps the capture still waits, after 310 it has
  // given up, which fits 5 s at about 60 steps a second.
  for (int i = 0; i < 290; ++i) Step();
  EXPECT_TRUE(tool->click);
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FALSE(tool->click);
  // OnClick hid the preview, and without a picture Show is not reached to bring it back.
  EXPECT_FALSE(tool->targetTexture->gameObject()->activeSelf());
}

TEST_F(CaptureToolTest, NextImageStepsThroughTheListAndWraps) {
  tool->NextImage();  // nothing listed
  EXPECT_EQ(tool->pathIdx, 0);
  Picture("a.png", 10, 20);
  Picture("b.png", 20, 10);
  Picture("c.png", 30, 30);
  // A real picture under another extension, so it is the name that keeps it out of the list.
  Picture("notes.txt", 1, 1);
  tool->GetImagePath();
  ASSERT_EQ(tool->pathList.size(), 4u - 1);
  std::vector<int> shown;
  std::vector<std::string> files;
  for (int i = 0; i < 3; ++i) {
    tool->NextImage();
    shown.push_back(tool->pathIdx);
    // The folder may be listed in any order, so the expected size is chosen by file name and not
    // by step. The longer side becomes 500: 10x20 turns into 250x500 and 20x10 into 500x250.
    files.push_back(fs::path(tool->pathList[size_t(tool->pathIdx)]).filename().string());
    const std::string name = files.back();
    const int w = tool->targetTexture->width(), h = tool->targetTexture->height();
    if (name == "a.png") {
      EXPECT_EQ(std::make_pair(w, h), std::make_pair(250, 500));
    }
    if (name == "b.png") {
      EXPECT_EQ(std::make_pair(w, h), std::make_pair(500, 250));
    }
    if (name == "c.png") {
      EXPECT_EQ(std::make_pair(w, h), std::make_pair(500, 500));
    }
  }
  // The first step leaves index 0 for 1, and the third wraps back to 0.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
}

}  // namespace
