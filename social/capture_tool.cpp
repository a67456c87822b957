/*
 * Saves the middle of the screen as a picture and pages through the saved ones. A tap runs
 * OnClick, which fixes the file name and hides the preview, then the SaveScreenShot coroutine,
 * which waits for the file, has it scanned and hands it to Show. GetImagePath fills pathList and
 * NextImage steps through it, ending in the same Show. Start must run first, since it sets the
 * folder and the height Show fits pictures to.
 */
#include "social/capture_tool.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/render/capture.h"
#include "framework/debug.h"
#include "framework/local_date_time_text.h"
#include "framework/user_data.h"
#include "platform/data_dir.h"
#include "social/screenshot_button.h"

namespace fs = std::filesystem;

_Ribbadon::Cut _Ribbadon::CutOf(int w, int h) {
  const float W = float(w), H = float(h);
  const float r = std::min(W, H) / std::max(W, H);
  // Full height with the sides cut: 1536x2048 gives r = 0.75, sx = 1228.8 / 1536 = 0.8 and x =
  // 153.6. Landscape screens stay with this too.
  float sx = H / 5 * 3 / W, sy = 1;
  // A portrait screen narrower than 3:5 keeps its whole width and loses top and bottom: 1080x1920
  // keeps 1800 rows from y = 60.
  if (0.6f > r && W <= H) sx = 1, sy = W / 3 * 5 / H;
  Cut cut;
  cut.width = int(sx * W);
  cut.height = int(sy * H);
  cut.x = (1 - sx) * 0.5f * W;
  cut.y = (1 - sy) * 0.5f * H;
  return cut;
}

engine::Image _Ribbadon::CutImage(const engine::Image& frame) {
  const Cut cut = CutOf(frame.width(), frame.height());
  const int x0 = int(cut.x), y0 = int(cut.y);
  engine::Image out(cut.width, cut.height);
  for (int y = 0; y < cut.height && y0 + y < frame.height(); ++y)
    for (int x = 0; x < cut.width && x0 + x < frame.width(); ++x)
      out.at(x, y) = frame.at(x0 + x, y0 + y);
  return out;
}

std::string _Ribbadon::AbsoluteFolderPath() const {
  return UserData::ExternalStorageDirectory() + folderPath;
}
std::string _Ribbadon::AbsoluteFilePath() const {
  return AbsoluteFolderPath() + "/" + fileName;
}

void _Ribbadon::Start() {
  folderPath = MyPicturesPath() + "/" + folderName;
  if (targetTexture) textureHeight = float(targetTexture->height());
}

void _Ribbadon::Update() {
  if (label) label->set_text(DefaultDateTimeText(engine::Clock::NowTicks()));
}

void _Ribbadon::OnClick() {
  if (click) return;
  click = true;
  if (!targetTexture) return;
  fileName = FileDateTimeText(engine::Clock::NowTicks()) + ssName + extension;
  std::error_code ignored;
  fs::create_directories(AbsoluteFolderPath(), ignored);
  path = platform::DataDir() + "/" + fileName;
  // Hidden before the frame is taken, so the old preview is not part of the new picture.
  targetTexture->gameObject()->SetActive(false);
  // The name is exact to the second; a file left under it would end the coroutine's wait before
  // the new one is written.
  fs::remove(AbsoluteFilePath(), ignored);
  StartCoroutine(SaveScreenShot());
}

// The frame is cut at the end of this frame.
engine::Routine _Ribbadon::SaveScreenShot() {
  const std::string file = AbsoluteFilePath();
  // The callback holds its own copy of the path and uses nothing of this object. A failed write is
  // logged, and the wait below then runs into its time-out.
  engine::ScreenCapture::CaptureToImage([file](const engine::Image& frame) {
    if (!engine::WritePng(CutImage(frame), file)) Debug::Log("_Ribbadon: not written " + file);
  });
  Debug::Log("path:" + path);
  const float since = engine::Time::realtimeSinceStartup;
  std::error_code ignored;
  while (!fs::exists(file, ignored)) {
    if (engine::Time::realtimeSinceStartup - since >= CaptureTimeOut) {
      Debug::Log("_Ribbadon: the picture did not appear");
      click = false;
      co_return;
    }
    co_await engine::NextFrame{};
  }
  for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
  ScreenShotButton::MediaScan(UserData::ExternalStorageDirectory() + folderPath + "/" + fileName);
  Show(file);
  click = false;
}

void _Ribbadon::Show(const std::string& file) {
  if (!targetTexture || !targetTexture->LoadFile(file)) {
    Debug::Log("_Ribbadon: the picture does not decode");
    return;
  }
  // Gives the widget the picture's own size first, because Fit works from the widget's width and
  // height.
  targetTexture->MakePixelPerfect();
  const auto [w, h] =
      ScreenShotButton::Fit(targetTexture->width(), targetTexture->height(), textureHeight);
  targetTexture->SetDimensions(w, h);
  targetTexture->gameObject()->SetActive(true);
}

void _Ribbadon::GetImagePath() {
  std::error_code ignored;
  fs::create_directories(AbsoluteFolderPath(), ignored);
  pathList.clear();
  // On an error the iterator equals the end, so the list stays empty. The order of the entries is
  // unspecified.
  for (const auto& e : fs::directory_iterator(AbsoluteFolderPath(), ignored)) {
    const std::string entry = e.path().string();
    if (!entry.empty() && entry.find(".png") != std::string::npos) pathList.push_back(entry);
  }
  pathIdx = 0;
  Debug::Log("GetImagePath");
}

void _Ribbadon::NextImage() {
  if (pathList.empty()) return;
  // Steps before showing, so after a fresh listing of three the order is 1, 2, 0.
  pathIdx = (pathIdx + 1) % int(pathList.size());
  Show(pathList[size_t(pathIdx)]);
}

const engine::MethodTable* _Ribbadon::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &_Ribbadon::OnClick),
                                          engine::Method("GetImagePath", &_Ribbadon::GetImagePath),
                                          engine::Method("NextImage", &_Ribbadon::NextImage)});
  return &table;
}
