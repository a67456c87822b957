// The photo album: the capture square, fitting, the floor's buildings and
// pets, the capture's file, the pages and sharing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/ui_root.h"
#include "framework/java_stand_ins.h"
#include "pets/album_floor.h"
#include "pets/album_item.h"
#include "pets/album_manager.h"
#include "pets/album_share_button.h"
#include "pets/house_scene_parts.h"
#include "platform/data_dir.h"
#include "platform/java_bridge.h"
#include "platform/share_sheet.h"
#include "shell/game_server_fixture.h"
#include "social/showroom_furniture_manager.h"
#include "town/album_floor_choice.h"
#include "town/extension_manager.h"

namespace {

namespace fs = std::filesystem;
using Category = ORMAccess::CategoryType;

// Builds an album scene by hand on top of the game server fixture: four closed windows, a stage
// under an inactive panel, the share button and a page of two cells. Tests call the manager's
// methods directly and read the outcome from its widgets, the picture folder and the requests the
// server received.
class PhotoAlbumTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    JavaStandIns::Install();
    owner = MakeOwner();
    Mst_Building kitchen, table;
    kitchen.id = 1, kitchen.category = 1, kitchen.size1 = kitchen.size2 = 2;
    table.id = 13, table.category = 2, table.size1 = table.size2 = 1;
    owner->buildingList = {kitchen, table};
    owner->kitchenList = {kitchen};
    owner->tableList = {table};
    Global::deviceId = "dev-album";

    engine::CreationBatch batch;
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::ui::UiRoot* root = engine::ui::UiRoot::Create("Album UI");
    album = engine::GameObject::Create("Album")->AddComponent<AlbumManager>();
    album->targetTexture =
        engine::ui::AddChild<engine::ui::TextureWidget>(root->gameObject(), "Photo");
    album->targetTexture->SetDimensions(300, 300);
    for (const char* w : {"Select", "Pages", "Result", "Done"}) {
      auto* window = engine::GameObject::Create(w)->AddComponent<MessageWindow>();
      window->gameObject()->SetActive(false);
      windows.push_back(window);
    }
    album->selectWindow = windows[0];
    album->albumWindow = windows[1];
    album->resultWindow = windows[2];
    album->finishShareWindow = windows[3];
    album->finishShareWindowReward = engine::GameObject::Create("Reward");
    album->finishShareWindowCamera = engine::GameObject::Create("Camera");
    album->shareRewardObjects.emplace_back(engine::GameObject::Create("RewardMark"));
    album->albumPanel = engine::GameObject::Create("AlbumPanel");
    album->albumPanel->SetActive(false);
    auto* floor = engine::GameObject::Create("AlbumFloor", &album->albumPanel->transform())
                      ->AddComponent<AlbumFloor>();
    auto* base = engine::GameObject::Create("Base", &floor->transform());
    floor->buildingBase = base->AddComponent<ShowroomFurnitureManager>();
    base->SetActive(false);
    floor->catSpriteBase = engine::GameObject::Create("CatBase", &floor->transform())
                               ->AddComponent<engine::SpriteRenderer>();
    floor->catSpriteBase->gameObject()->SetActive(false);
    // Top, right, bottom and left corners of a rhombus, 410 wide and 320 high; the hit test takes
    // them in this order around the edge.
    floor->catAreaPositions = {{0, 160, 0}, {205, 0, 0}, {0, -160, 0}, {-205, 0, 0}};
    album->albumFloor = floor;
    share = engine::GameObject::Create("Share")->AddComponent<ScreenShotShareButton>();
    share->albumManager = album;
    album->screenShotShareButton = share;
    // Two cells make one page, so three pictures need two pages and leave the second cell empty on
    // the last.
    for (int i = 0; i < 2; ++i) {
      auto* go = engine::GameObject::Create("Item");
      auto* item = go->AddComponent<AlbumItem>();
      item->uiTexture = engine::ui::AddChild<engine::ui::TextureWidget>(go, "Picture");
      item->uiTexture->SetDimensions(200, 200);
      item->albumManager = album;
      album->albumItem.emplace_back(item);
    }
    album->pageLabel = engine::GameObject::Create("Page")->AddComponent<engine::ui::Label>();
    album->prevButton = engine::GameObject::Create("Prev");
    album->nextButton = engine::GameObject::Create("Next");
  }

  std::string Folder() { return platform::DataDir() + "/external/Pictures/Pelorin"; }
  // The ASSERT leaves just this helper when the write fails; the calling test runs on with the
  // failure recorded.
  void AddPicture(const std::string& name, int w = 40, int h = 20) {
    fs::create_directories(Folder());
    ASSERT_TRUE(engine::WritePng(engine::Image(w, h), Folder() + "/" + name));
  }
  // With the error code a missing folder gives an empty walk and 0 instead of an exception.
  // Subfolders are not counted.
  int Files() {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Folder(), ec)) n += e.is_regular_file();
    return n;
  }
  // The position is cut to whole numbers on its way into the row. A useFlag of -1 puts the
  // building in the box, 0 leaves it placed.
  void Building(Category c, int id, int identity, int useFlag, engine::Vector3 at) {
    access->InsertDataItem(c, id, useFlag, int(at.x), int(at.y), identity, 0, 0, 0, 0, 0, 0, 0,
                           std::nullopt);
  }
  // Steps until `n` logs of the category arrived (at most about 1 s).
  size_t WaitActions(const std::string& category, size_t n) {
    // The sleep gives requests real time to reach the server, which stepping frames alone would
    // not. On a timeout the count so far is returned, so the caller's EXPECT_EQ shows how many
    // came.
    for (int i = 0; i < 100 && Actions(category) < n; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Actions(category);
  }
  size_t Actions(const std::string& category) {
    size_t n = 0;
    for (const auto& r : game.server().RequestsTo("/history/insertUserAction_2"))
      for (const auto& [k, v] : r.form) n += k == "action_category" && v == category;
    return n;
  }

  SaveData* owner = nullptr;
  AlbumManager* album = nullptr;
  ScreenShotShareButton* share = nullptr;
  std::vector<MessageWindow*> windows;
};

TEST_F(PhotoAlbumTest, CaptureSquareIsTheScreensCentre) {
  struct Case {
    int w, h, side, x, y;
  };
  // The first screen uses its full width, with (1920 - 1080) / 2 = 420 above and below. The second
  // leaves a margin: halving 1536 - 1228 = 308 would give 154, yet 153 is expected, and likewise
  // 409 instead of 410, so these numbers pin down the rounding too.
  for (Case c : {Case{1080, 1920, 1080, 0, 420}, Case{1536, 2048, 1228, 153, 409}}) {
    const AlbumManager::Rect r = AlbumManager::CaptureRect(c.w, c.h);
    EXPECT_EQ(r.width, c.side) << c.w;
    EXPECT_EQ(r.height, c.side) << c.w;
    EXPECT_EQ(r.x, c.x) << c.w;
    EXPECT_EQ(r.y, c.y) << c.w;
  }
}

TEST_F(PhotoAlbumTest, PicturesFitIntoTheSquare) {
  // The longer side takes the square's side and the other keeps the ratio: 300 * 200 / 400 = 150.
  EXPECT_EQ(AlbumManager::FitSize(400, 200, 300), (engine::Vector2{300, 150}));
  EXPECT_EQ(AlbumManager::FitSize(200, 400, 300), (engine::Vector2{150, 300}));
  EXPECT_EQ(AlbumManager::FitSize(300, 300, 250), (engine::Vector2{250, 250}));
}

TEST_F(PhotoAlbumTest, FrameDateNameAndShareTextAreExact) {
  const engine::DateTime d{2026, 1, 5, 9, 0, 0};
  EXPECT_EQ(AlbumManager::DayText(d, true), "2026/1/5");
  EXPECT_EQ(AlbumManager::DayText(d, false), "Jan/5/2026");
  // An empty iOS link drops its heading along with it, while the tag still ends the text.
  EXPECT_EQ(AlbumManager::ShareText("A", "B", "and", ""),
            "A\n\nB\n\nAndroid\nand\n\n#pelorin_game");
  EXPECT_EQ(AlbumManager::ShareText("A", "B", "and", "ios"),
            "A\n\nB\n\nAndroid\nand\n\niOS\nios\n\n#pelorin_game");
}

TEST_F(PhotoAlbumTest, FloorChoiceIsTheOneFlagBelowThePets) {
  Step();
  album->SelectCapture();
  EXPECT_TRUE(AlbumFloorChoice::IsSelectingFloor());
  EXPECT_TRUE(AlbumManager::IsSelectingFloor());
  album->Cancel();
  EXPECT_FALSE(AlbumFloorChoice::IsSelectingFloor());
}

TEST_F(PhotoAlbumTest, PagesForNoneAndThreePictures) {
  Step();
  // No picture has been written yet: the page reads 0/0 and both arrows hide, but the window still
  // opens.
  album->OpenAlbum();
  EXPECT_EQ(album->pageLabel->text(), "0/0");
  EXPECT_FALSE(album->prevButton->activeSelf());
  EXPECT_FALSE(album->nextButton->activeSelf());
  EXPECT_TRUE(album->albumWindow->IsOpen());
  for (const char* n :
       {"2026-01-01-00-00-01.png", "2026-01-01-00-00-02.png", "2026-01-01-00-00-03.png"})
    AddPicture(n);
  std::ofstream(Folder() + "/notes.txt") << "x";
  fs::create_directories(Folder() + "/sub.png");  // a folder is no picture
  album->OpenAlbum();
  ASSERT_EQ(album->pathList.size(), 3u);
  EXPECT_EQ(album->pageLabel->text(), "1/2");
  EXPECT_FALSE(album->prevButton->activeSelf());
  EXPECT_TRUE(album->nextButton->activeSelf());
  EXPECT_TRUE(album->albumItem[1]->gameObject()->activeSelf());
  EXPECT_EQ(album->albumItem[0]->uiTexture->width(), 200);  // 40 x 20 fitted into 200
  EXPECT_EQ(album->albumItem[0]->uiTexture->height(), 100);
  // The last page holds the third picture alone, so the second cell is switched off, not left with
  // its old picture.
  album->ClickNext();
  EXPECT_EQ(album->pageLabel->text(), "2/2");
  EXPECT_TRUE(album->prevButton->activeSelf());
  EXPECT_FALSE(album->nextButton->activeSelf());
  EXPECT_TRUE(album->albumItem[0]->gameObject()->activeSelf());
  EXPECT_FALSE(album->albumItem[1]->gameObject()->activeSelf());
  album->albumItem[0]->Click();
  EXPECT_TRUE(album->resultWindow->IsOpen());
  EXPECT_EQ(album->targetTexture->width(), 300);
}

TEST_F(PhotoAlbumTest, CaptureWritesOneFileNamedByTheClockAndTheSameSecondReplaces) {
  // A fixed clock makes the file's name predictable and gives both captures below the same second.
  engine::Clock::Set(engine::Clock::TicksFromDate({2026, 3, 4, 5, 6, 7}));
  Step();
  album->SelectCaptureFloor(2);
  EXPECT_TRUE(album->albumPanel->activeSelf());
  // The capture runs over several frames: the stage is already up after the call, and within ten
  // frames the file is written, the stage down and the result open.
  Step(10);
  EXPECT_EQ(album->fileName, "2026-03-04-05-06-07.png");
  EXPECT_TRUE(fs::is_regular_file(Folder() + "/2026-03-04-05-06-07.png"));
  EXPECT_FALSE(album->albumPanel->activeSelf());
  EXPECT_TRUE(album->resultWindow->IsOpen());
  EXPECT_TRUE(album->targetTexture->hasPicture());
  auto* scanner = JavaStandIns::Find(JavaStandIns::kMediaScanner);
  ASSERT_TRUE(scanner);
  ASSERT_EQ(scanner->calls().size(), 1u);
  EXPECT_EQ(share->textureUrl, Folder() + "/2026-03-04-05-06-07.png");
  // The same name means the second file takes the place of the first, yet both captures are logged
  // under category 1.
  album->SelectCaptureFloor(2);
  Step(10);
  EXPECT_EQ(Files(), 1);
  EXPECT_EQ(WaitActions("1", 2), 2u);
}

TEST_F(PhotoAlbumTest, AFailedWriteGivesUpAndTakesTheStageDown) {
  fs::create_directories(platform::DataDir() + "/external/Pictures");
  // A plain file where the folder should be makes each write below that path fail, whatever rights
  // the test runs with.
  std::ofstream(Folder()) << "not a folder";
  Step();
  album->SelectCaptureFloor(2);
  // Two seconds in, the capture is still waiting for its file; by six it has given up, hidden the
  // stage and left the result window closed.
  StepSeconds(2);
  EXPECT_TRUE(album->albumPanel->activeSelf());  // still waiting
  StepSeconds(4);
  EXPECT_FALSE(album->albumPanel->activeSelf());
  EXPECT_FALSE(album->resultWindow->IsOpen());
}

TEST_F(PhotoAlbumTest, BoxedAndOtherFloorBuildingsStayOut) {
  house_parts::BuildFloors(engine::GameObject::Create("City"), nullptr);
  // The list counts from 0 and floors from 1, so index 1 is floor 2, the one captured, and index 2
  // is floor 3.
  const engine::Vector3 two = ExtensionManager::FloorCentres()[1];
  const engine::Vector3 three = ExtensionManager::FloorCentres()[2];
  // Of the five rows two remain: the kitchen and the table 40 to its right. The others fail on the
  // box flag, the floor or the missing master row.
  Building(Category::Kitchen, 1, 0, 0, two);
  Building(Category::Table, 13, 0, 0, {two.x + 40, two.y, 0});
  Building(Category::Table, 13, 1, -1, two);  // in the box
  Building(Category::Kitchen, 1, 1, 0, three);
  Building(Category::Decoration, 99, 0, 0, two);  // no master row
  Step();
  album->albumFloor->Initialize(2);
  ASSERT_EQ(album->albumFloor->buildingList.size(), 2u);
  EXPECT_EQ(album->albumFloor->buildingList[0]->mstBuilding->id, 1);
  EXPECT_EQ(album->albumFloor->buildingList[1]->mstBuilding->id, 13);
  EXPECT_FALSE(album->albumFloor->buildingBase->gameObject()->activeSelf());
  album->albumFloor->Destroy();
  EXPECT_TRUE(album->albumFloor->buildingList.empty());
}

TEST_F(PhotoAlbumTest, TwentyFivePetsAreAllPlacedInsideTheArea) {
  AlbumFloor* floor = album->albumFloor.get();
  // A much smaller rhombus, 160 by 120, has an area of 9600, or 384 a pet for 25 pets. Placing
  // must still end and stay inside when room runs short.
  floor->catAreaPositions = {{0, 60, 0}, {80, 0, 0}, {0, -60, 0}, {-80, 0, 0}};
  std::vector<engine::Vector3> taken;
  for (int i = 0; i < 25; ++i) {
    // The call adds the chosen point to taken itself, as the final count of 25 shows.
    const engine::Vector3 p = floor->GetRandomCatPosition(taken);
    EXPECT_TRUE(ExtensionManager::HittestPointPolygon(
        floor->catAreaPositions[0], floor->catAreaPositions[1], floor->catAreaPositions[2],
        floor->catAreaPositions[3], p));
  }
  EXPECT_EQ(taken.size(), 25u);
}

TEST_F(PhotoAlbumTest, SharingTwiceGivesOneDiamond) {
  Step();
  owner->data.diamondPoint = 10;
  AlbumManager::IsReward(true);
  album->SetShareInfo();
  share->OnClick();
  EXPECT_EQ(owner->data.diamondPoint, 11);
  EXPECT_TRUE(album->finishShareWindowReward->activeSelf());
  EXPECT_FALSE(album->finishShareWindowCamera->activeSelf());
  EXPECT_FALSE(AlbumManager::IsReward());
  EXPECT_FALSE(album->shareRewardObjects[0]->activeSelf());
  // The first share cleared the reward flag, so this one is still sent and logged but pays
  // nothing, and the finish window swaps the reward for the camera.
  share->OnClick();
  EXPECT_EQ(owner->data.diamondPoint, 11);
  EXPECT_FALSE(album->finishShareWindowReward->activeSelf());
  EXPECT_TRUE(album->finishShareWindowCamera->activeSelf());
  ASSERT_EQ(platform::ShareSheet::Shared().size(), 2u);
  EXPECT_NE(platform::ShareSheet::Shared()[0].text.find("#pelorin_game"), std::string::npos);
  EXPECT_EQ(WaitActions("2", 2), 2u);
}

}  // namespace
