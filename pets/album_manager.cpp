// The album's floor choice, its pages, sharing and the action log.

#include "pets/album_manager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/capture.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/java_stand_ins.h"
#include "framework/user_data.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "pets/album_floor.h"
#include "pets/album_item.h"
#include "pets/album_share_button.h"
#include "platform/java_bridge.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "shell/localization_custom.h"
#include "shell/ui_notice.h"
#include "stages/world_manager.h"
#include "state/save_data.h"
#include "town/album_floor_choice.h"
#include "town/extension_manager.h"
#include "town/stationary_move.h"

namespace fs = std::filesystem;

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
// The store links of the share text: settings of the product, empty unless set.
std::string StoreLink(const char* key) {
  return platform::Settings::Get(key);
}
// A text answer of a static Java method; "" when the call fails.
std::string JavaText(const char* className, const char* method) {
  auto cls = platform::java::JavaClass::Bind(className);
  if (!cls) return "";
  platform::java::CallResult r = cls->CallStatic(method);
  return r ? r.value.AsString() : std::string();
}
}  // namespace

// Hands out a reference to the flag kept in AlbumFloorChoice, so SelectCapture and Cancel set it
// by assigning to the call's result.
bool& AlbumManager::IsSelectingFloor() {
  return AlbumFloorChoice::IsSelectingFloor();
}

bool AlbumManager::IsReward() {
  return platform::PlayerPrefs::GetInt(rewardKey, 0) == 1;
}
void AlbumManager::IsReward(bool value) {
  platform::PlayerPrefs::SetInt(rewardKey, value ? 1 : 0);
  platform::PlayerPrefs::Save();
}

// The two parts are joined as they are, so the storage directory has to end in a separator.
// folderPath is filled in Start; before that the result is the storage directory alone.
std::string AlbumManager::FolderFullPath() const {
  return UserData::ExternalStorageDirectory() + folderPath;
}
std::string AlbumManager::FilePath() const {
  return FolderFullPath() + "/" + fileName;
}

// On a 1080 × 1920 screen r is 0.5625, below 0.6, so sy = 1800 / 1920 = 0.9375 and the result is
// 1080 × 1080 at x 0, y 420. A squarer or a landscape screen narrows sx instead: 1920 × 1080 gives
// sx = 0.3375 and a square of about 648. Both sizes must be above zero, as each can be a divisor.
AlbumManager::Rect AlbumManager::CaptureRect(int w, int h) {
  constexpr float ratio = 0.6f;  // 3 : 5
  const float r = float(std::min(w, h)) / float(std::max(w, h));
  float sx = 1, sy = 1;
  if (ratio > r && w <= h)
    sy = (float(w) / 3) * 5 / float(h);
  else
    sx = (float(h) / 5) * 3 / float(w);
  Rect out;
  out.width = int(sx * w);
  out.height = int(sy * ratio * h);
  out.x = int((1 - sx) / 2 * w);
  out.y = int((1 - ratio * sy) / 2 * h);
  return out;
}

// The longer edge takes the whole side and the other shrinks in proportion, cut to whole pixels:
// 1000 × 500 in a side of 340 gives 340 × 170. An empty picture gets the full square, which also
// avoids dividing by zero.
engine::Vector2 AlbumManager::FitSize(int w, int h, float side) {
  if (w <= 0 || h <= 0) return {side, side};
  if (w > h) return {float(int(side)), float(int(side * h / w))};
  return {float(int(side * w / h)), float(int(side))};
}

std::string AlbumManager::ShareText(const std::string& t273, const std::string& t274,
                                    const std::string& android, const std::string& ios) {
  std::string text = t273 + "\n\n" + t274 + "\n\nAndroid\n" + android;
  if (!ios.empty()) text += "\n\niOS\n" + ios;
  return text + "\n\n" + Tag;
}

// 7 May 2024 becomes "2024/5/7" in Japanese and "May/7/2024" otherwise. The month is clamped to 1
// to 12 before it indexes kMonths, so a month outside that range cannot read past the table.
std::string AlbumManager::DayText(const engine::DateTime& d, bool japanese) {
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[32];
  if (japanese)
    std::snprintf(buf, sizeof buf, "%03d/%d/%d", d.year, d.month, d.day);
  else
    std::snprintf(buf, sizeof buf, "%s/%d/%03d", kMonths[std::clamp(d.month, 1, 12) - 1], d.day,
                  d.year);
  return buf;
}

// Takes the values later steps rely on: the resting positions Cancel returns to, the folder, and
// the widget's height, which FitSize uses as its side. It has to run before the first
// SelectCapture or shown picture, as those move the objects and resize the widget.
void AlbumManager::Start() {
  if (platform::PlayerPrefs::GetInt(initialKey, 0) == 0) {
    platform::PlayerPrefs::SetInt(initialKey, 1);
    platform::PlayerPrefs::Save();
    UINotice::SetNotice(UINoticeType::Album, 1);
  }
  selectHideObjectPosition.clear();
  // An empty entry still gets a slot, so both lists keep the same indexes for Cancel.
  for (const auto& o : selectHideObjects)
    selectHideObjectPosition.push_back(o ? o->transform().localPosition() : engine::Vector3{});
  folderPath = std::string(PicturesFolder) + "/" + folderName;
  if (targetTexture) textureHeight = float(targetTexture->height());
}

// ---- choosing a floor

void AlbumManager::OpenSelect() {
  UINotice::SetNotice(UINoticeType::Album, 0);
  if (selectWindow) selectWindow->Open();
  Cancel();
  for (const auto& o : shareRewardObjects) Show(o, IsReward());
}

void AlbumManager::SelectCapture() {
  IsSelectingFloor() = true;
  if (ExtensionManager* floors = ExtensionManager::Instance()) floors->SetFloorArrow(true);
  Show(cancelButton, true);
  for (const auto& o : selectHideObjects)
    if (o)
      o->transform().set_localPosition(o->transform().localPosition() -
                                       engine::Vector3{0, PanelOffsetY, 0});
  if (selectWindow) selectWindow->Close();
}

// Also called from OpenSelect and SelectCaptureFloor, even with no choice running. It restores
// absolute positions instead of adding the offset back, so extra calls do not shift anything.
void AlbumManager::Cancel() {
  for (size_t i = 0; i < selectHideObjects.size() && i < selectHideObjectPosition.size(); ++i)
    if (selectHideObjects[i])
      selectHideObjects[i]->transform().set_localPosition(selectHideObjectPosition[i]);
  Show(cancelButton, false);
  if (StationaryMove* held = StationaryMove::NowStationaryMove().get()) held->CancelWork();
  ExtensionManager::SelectInterior() = false;
  ExtensionManager::IsRemoveFloorInterior() = false;
  IsSelectingFloor() = false;
  if (ExtensionManager* floors = ExtensionManager::Instance()) floors->SetFloorArrow(false);
}

// ---- capturing

void AlbumManager::CaptureMode(bool on) {
  // Swaps the house's view for the photo stage and back. The panel is moved by a relative offset,
  // so each call with true needs exactly one with false; SelectCaptureFloor makes the first and
  // CaptureRoutine the second.
  for (const auto& c : offCamera)
    if (c) c->set_enabled(!on);
  if (onCamera) onCamera->set_enabled(on);
  Show(offObject, !on);
  if (uiPanel) {
    const float dy = on ? -PanelOffsetY : PanelOffsetY;
    uiPanel->transform().set_localPosition(uiPanel->transform().localPosition() +
                                           engine::Vector3{0, dy, 0});
  }
  Show(albumPanel, on);
  Show(frameObject, on);
}

void AlbumManager::SelectCaptureFloor(int floorId) {
  // The rest sets up the stage and frame and leaves the picture itself to CaptureRoutine. Without
  // targetTexture it stops at once, because ShowResult uses that widget unchecked.
  if (!targetTexture) return;
  const engine::DateTime now = engine::Clock::DateFromTicks(engine::Clock::NowTicks());
  char name[40];
  std::snprintf(name, sizeof name, "%04d-%02d-%02d-%02d-%02d-%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  fileName = std::string(name) + extension;
  std::error_code ec;
  fs::create_directories(FolderFullPath(), ec);
  const std::string path = FilePath();
  // The name is exact to the second, so another photo within that second would meet the first
  // one's file. Removing it keeps the routine's wait from taking an old picture for the new one.
  if (fs::is_regular_file(path, ec)) fs::remove(path, ec);  // that one name only
  Cancel();
  CaptureMode(true);

  SaveData* owner = SaveData::instance();
  const int favourite = owner ? owner->data.favoriteAnimalId : 1;
  if (catSprite)
    catSprite->set_spriteName("chara_" + std::to_string(favourite < 2 ? 1 : favourite) + "_1");
  if (dayLabel)
    dayLabel->set_text(DayText(now, LocalizationCustom::GetLanguage(
                                        LocalizationCustom::LocalizeType::Normal) == "Japanese"));
  if (nameLabel) {
    const std::string user = owner ? owner->data.userName.value_or("") : "";
    const bool japanese = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
    nameLabel->set_text(!user.empty() ? user : japanese ? "ななし" : "No Name");
  }
  const int frame = engine::Random::Range(1, 3);
  for (const auto& s : frameSprites)
    if (s) s->set_spriteName("frame_album_" + std::to_string(frame));
  if (albumFloor) albumFloor->Initialize(floorId);
  StartCoroutine(CaptureRoutine(path));
}

// The path is taken by value because the routine goes on after SelectCaptureFloor has returned and
// its local string is gone.
engine::Routine AlbumManager::CaptureRoutine(std::string path) {
  // The stage and frame were set up just before; the screenshot has to wait until they are drawn.
  co_await engine::EndOfFrame{};
  const engine::Image screen = engine::ScreenCapture::CaptureScreenshotAsImage();
  const Rect r = CaptureRect(screen.width(), screen.height());
  // Screen rows count from the bottom; the picture's from the top.
  const engine::Image picture =
      screen.Crop(r.x, screen.height() - r.y - r.height, r.width, r.height);
  const bool written = engine::WritePng(picture, path);
  Debug::Log("path:" + path);
  float waited = 0;
  std::error_code ec;
  while (!fs::is_regular_file(path, ec) && waited < FileWaitSeconds) {
    co_await engine::NextFrame{};
    waited += engine::Time::unscaledDeltaTime;
  }
  // The house comes back before the result is checked, so a failed write does not leave the player
  // on the photo stage.
  CaptureMode(false);
  if (albumFloor) albumFloor->Destroy();
  if (ExtensionManager* floors = ExtensionManager::Instance()) floors->SetFloorArrow(false);
  if (!written || !fs::is_regular_file(path, ec)) co_return;  // no picture, no result
  for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
  ShowResult(path);
}

void AlbumManager::ShowResult(const std::string& path) {
  const std::string scanPath = JavaText(JavaStandIns::kEnvironment, "getExternalStorageDirectory") +
                               folderPath + "/" + fileName;
  Debug::Log("search path : " + scanPath);
  if (auto scanner = platform::java::JavaClass::Bind(JavaStandIns::kMediaScanner))
    scanner->CallStatic("scanFile", {scanPath, std::string("image/png")});
  if (auto image = engine::LoadPng(path)) {
    // Read before the move below, after which the image can no longer be relied on for its size.
    const int w = image->width(), h = image->height();
    targetTexture->SetImage(std::move(*image));
    const engine::Vector2 size = FitSize(w, h, textureHeight);
    targetTexture->SetDimensions(int(size.x), int(size.y));
  }
  SetShareInfo();
  if (resultWindow) resultWindow->Open();
  SendAction(ActionCategory2::ScreenShot);
}

// ---- pages

void AlbumManager::OpenAlbum() {
  std::error_code ec;
  // Made first so that an album without pictures opens on an empty page instead of failing on a
  // missing folder.
  fs::create_directories(FolderFullPath(), ec);
  fs::directory_iterator it(FolderFullPath(), ec);
  if (ec) return;  // the pages do not open
  pathList.clear();
  for (const auto& entry : it) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string p = entry.path().string();
    if (!p.empty() && p.find(".png") != std::string::npos) pathList.push_back(p);
  }
  currentPage = 0;
  DrawPage();
  if (albumWindow) albumWindow->Open();
}

// No bounds are checked here: DrawPage hides this button on the first page and the next button on
// the last, which keeps currentPage in range.
void AlbumManager::ClickPrev() {
  --currentPage;
  DrawPage();
}
void AlbumManager::ClickNext() {
  ++currentPage;
  DrawPage();
}

// Slot i shows picture PageSize * currentPage + i, so with five pictures currentPage 2 shows index
// 4 and hides its second slot. Five pictures give (5 + 1) / 2 = 3 pages, and the next button shows
// while currentPage is below (5 - 1) / 2 = 2. With none, -1 / 2 truncates to 0 and both buttons
// stay hidden. The literal 2 stands for PageSize and has to change with it.
void AlbumManager::DrawPage() {
  const int count = int(pathList.size());
  for (size_t i = 0; i < albumItem.size(); ++i) {
    AlbumItem* item = albumItem[i].get();
    if (!item) continue;
    const size_t at = size_t(PageSize * currentPage) + i;
    const bool shown = at < pathList.size();
    item->gameObject()->SetActive(shown);
    if (shown) item->Initialize(pathList[at]);
  }
  Show(prevButton, currentPage > 0);
  Show(nextButton, currentPage < (count - 1) / 2);
  if (pageLabel)
    pageLabel->set_text(count == 0 ? "0/0"
                                   : std::to_string(currentPage + 1) + "/" +
                                         std::to_string((count + 1) / 2));
}

// Reuses the result window. The share part is hidden because the share button holds the path of
// the last capture, not of the picture touched.
void AlbumManager::ClickItem(AlbumItem* item) {
  if (!item || !targetTexture || !item->image) return;
  targetTexture->SetImage(*item->image);
  const engine::Vector2 size = FitSize(item->image->width(), item->image->height(), textureHeight);
  targetTexture->SetDimensions(int(size.x), int(size.y));
  Show(shareObject, false);
  if (resultWindow) resultWindow->Open();
}

// ---- sharing

void AlbumManager::SetShareInfo() {
  Show(shareObject, true);
  const std::string t273 = LocalizationCustom::Get("273", LocalizationCustom::LocalizeType::Normal);
  const std::string t274 = LocalizationCustom::Get("274", LocalizationCustom::LocalizeType::Normal);
  if (ScreenShotShareButton* b = screenShotShareButton.get()) {
    b->url = "";
    b->textureUrl = FilePath();
    b->text = ShareText(t273, t274, StoreLink("store.android_short_link"),
                        StoreLink("store.ios_short_link"));
  }
  if (shareWindowLabel) shareWindowLabel->set_text(t273 + "\n" + t274);
}

void AlbumManager::FinishShare() {
  // Read once before the flag is cleared, so the window tells of this share's diamond, while the
  // loop further down reads the cleared flag and hides the reward icons.
  const bool reward = IsReward();
  Show(finishShareWindowReward, reward);
  Show(finishShareWindowCamera, !reward);
  if (reward) {
    if (SaveData* owner = SaveData::instance()) {
      owner->data.diamondPoint += ShareReward;
      owner->Save();  // the diamond is kept at once
    }
    IsReward(false);
  }
  if (finishShareWindow) finishShareWindow->Open();
  for (const auto& o : shareRewardObjects) Show(o, IsReward());
  // Sent after the diamond is added, so the report carries the new total.
  SendAction(ActionCategory2::Share);
  SetShareInfo();
}

void AlbumManager::SendAction(ActionCategory2 category) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // The list alternates names and values, so entries are added in pairs. The state numbers differ
  // from ScreenShotShareButton's report: state 01 is the level here and the diamonds there.
  JsonManager::Create(
      URL::InsertUserAction_2(),
      {"device_id", Global::deviceId, "user_state01", std::to_string(owner->GetCurrentLevelNum()),
       "user_state02", std::to_string(owner->data.diamondPoint), "user_state03",
       std::to_string(owner->data.coinNum), "user_state04",
       std::to_string(WorldManager::getStageStarsNum(WorldManager::Mode::Normal)),
       "action_category", std::to_string(int(category)), "app_ver", "3"})
      ->Start();
}

// The scene's buttons name these methods as strings, so a rename here has to be made in
// album_scene.cpp too. SelectCaptureFloor goes through a wrapper that unpacks the engine's value
// to an int.
const engine::MethodTable* AlbumManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OpenSelect", &AlbumManager::OpenSelect),
          engine::Method("SelectCapture", &AlbumManager::SelectCapture),
          engine::Method("Cancel", &AlbumManager::Cancel),
          engine::Method("SelectCaptureFloor", &AlbumManager::SelectCaptureFloorValue),
          engine::Method("OpenAlbum", &AlbumManager::OpenAlbum),
          engine::Method("ClickPrev", &AlbumManager::ClickPrev),
          engine::Method("ClickNext", &AlbumManager::ClickNext),
          engine::Method("FinishShare", &AlbumManager::FinishShare),
      });
  return &table;
}
