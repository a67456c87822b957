/*
 * Takes a screenshot, shows it as a preview in a window and hands it to a share button. OnClick
 * clears the old picture, moves the front panel and starts the capture; SaveScreenShot then waits
 * for the file, and CaptureEnd loads it, sizes it and fills in the share data. The `click` flag
 * covers this whole stretch, so a second tap does not start another capture. The preview can also
 * be zoomed in and out, with its own lock, zoomAnim, held until the movement ends.
 */
#include "social/screenshot_button.h"

#include <filesystem>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/render/capture.h"
#include "engine/tween/tween.h"
#include "framework/debug.h"
#include "framework/java_stand_ins.h"
#include "framework/local_date_time_text.h"
#include "framework/store_links.h"
#include "platform/data_dir.h"
#include "platform/java_bridge.h"
#include "platform/share_sheet.h"
#include "shell/localization_custom.h"
#include "social/share_text.h"
#include "social/social_links.h"
#include "state/save_data.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kMediaScanner = JavaStandIns::kScreenshotMediaScanner;
}  // namespace

// ---- ScreenShotShareButton

void ScreenShotShareButton::OnClick() {
  // CaptureEnd clears `url`, so after a screenshot the message is the text alone; a url set
  // otherwise goes on its own line after it.
  const std::string message = url.empty() ? text : text + "\n" + url;
  // The text carries the registered id: it is never logged.
  if (auto shared = platform::ShareSheet::Open(message, textureUrl); !shared)
    Debug::Log("ScreenShotShareButton: " + shared.error);
  // The share log is sent whether or not the share sheet opened.
  share_text::SendShareLog("105");
  if (albumManager) social_links::FinishShare(albumManager.get());
}

const engine::MethodTable* ScreenShotShareButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnClick", &ScreenShotShareButton::OnClick)});
  return &table;
}

// ---- ScreenShotButton

std::string ScreenShotButton::AndroidURL() {
  return StoreLinks::Android();
}
std::string ScreenShotButton::iOSURL() {
  return StoreLinks::IOS();
}
std::string ScreenShotButton::Line1() {
  return share_text::Line1();
}
std::string ScreenShotButton::Line2() {
  return share_text::Line2();
}
std::string ScreenShotButton::Line3() {
  return share_text::Line3();
}

std::string ScreenShotButton::AbsolutePath() const {
  return platform::DataDir() + "/" + path;
}
std::string ScreenShotButton::FolderPath() {
  return platform::DataDir() + "/" + folderName;
}

// Scales the picture so that its longer side becomes `height`, keeping its proportions and cutting
// off fractions. With height 400, 1920 x 1080 gives 400 x 225 and 1080 x 1920 gives 225 x 400; a
// square gives 400 x 400. An empty picture returns {0, 0} before any division.
std::pair<int, int> ScreenShotButton::Fit(int width, int pictureHeight, float height) {
  if (width <= 0 || pictureHeight <= 0) return {0, 0};
  if (width > pictureHeight)
    return {int(height), int(height * float(pictureHeight) / float(width))};
  return {int(height * float(width) / float(pictureHeight)), int(height)};
}

// A missing scanner class or a failed call ends here, at most with a log line; the screenshot
// carries on without it.
void ScreenShotButton::MediaScan(const std::string& scanned) {
  Debug::Log("search path : " + scanned);
  auto scanner = platform::java::JavaClass::Bind(kMediaScanner);
  if (!scanner) return;
  if (auto r = scanner->CallStatic("scanFile", {scanned, std::string("image/png")}); !r)
    Debug::Log("scanFile: " + r.error);
}

void ScreenShotButton::Start() {
  // The height laid out in the scene is read before any picture is loaded, because CaptureEnd
  // resizes this widget and later needs the original value as its limit.
  if (targetTexture) textureHeight = float(targetTexture->height());
}

void ScreenShotButton::OnClick() {
  if (click) return;
  click = true;
  if (!targetTexture) return;
  fileName = path = std::string(folderName) + "/" + FileDateTimeText(engine::Clock::NowTicks()) +
                    ssName + extension;
  if (path.empty()) {
    click = false;
    return;
  }
  targetTexture->gameObject()->SetActive(false);
  std::error_code ignored;
  fs::remove(AbsolutePath(), ignored);
  // The whole folder goes, so only the newest screenshot is kept. It must be created again before
  // the capture writes into it.
  fs::remove_all(FolderPath(), ignored);
  fs::create_directories(FolderPath(), ignored);
  // Each way out of the capture has to undo this shift exactly once: CaptureEnd does it after a
  // successful load, CaptureFailed otherwise.
  MovePanel(-PanelOffsetY);
  engine::ScreenCapture::CaptureScreenshot(AbsolutePath());
  Debug::Log("path:" + path);
  StartCoroutine(SaveScreenShot());
}

engine::Routine ScreenShotButton::SaveScreenShot() {
  const float since = engine::Time::realtimeSinceStartup;
  std::error_code ignored;
  // The capture gives no result here, so the file's appearance is the signal. Errors from the
  // check count as not there yet, and real time limits the wait to CaptureTimeOut.
  while (!fs::exists(AbsolutePath(), ignored)) {
    if (engine::Time::realtimeSinceStartup - since >= CaptureTimeOut) {
      CaptureFailed("the picture did not appear");
      co_return;
    }
    co_await engine::NextFrame{};
  }
  // A file that exists may not be fully written yet, so three more frame ends pass before it is
  // read.
  for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
  CaptureEnd();
}

void ScreenShotButton::MovePanel(float dy) {
  if (!frontPanel) return;
  engine::Vector3 p = frontPanel->transform().localPosition();
  frontPanel->transform().set_localPosition({p.x, p.y + dy, p.z});
}

void ScreenShotButton::CaptureFailed(const char* why) {
  MovePanel(PanelOffsetY);
  click = false;
  Debug::Log(std::string("ScreenShotButton: ") + why);
}

void ScreenShotButton::CaptureEnd() {
  if (!targetTexture || !targetTexture->LoadFile(AbsolutePath())) {
    CaptureFailed("the picture does not decode");
    return;
  }
  MovePanel(PanelOffsetY);
  // The app's external files folder is the data directory here.
  MediaScan(platform::DataDir() + "/" + fileName);
  // The widget first takes the picture's own size, so that Fit works from the real proportions and
  // not from those of an earlier preview.
  targetTexture->MakePixelPerfect();
  const auto [w, h] = Fit(targetTexture->width(), targetTexture->height(), textureHeight);
  targetTexture->SetDimensions(w, h);
  targetTexture->gameObject()->SetActive(true);
  if (screenShotWindow) {
    screenShotWindow->text(Line1() + "\n" + Line2());
    screenShotWindow->Open();
  }
  if (screenShotShareButton) {
    screenShotShareButton->url.clear();
    // The share button gets the full path of the picture just loaded; the next capture deletes
    // that file.
    screenShotShareButton->textureUrl = AbsolutePath();
    screenShotShareButton->text = ShareText();
  }
  if (screenShotShareButtonLabel)
    screenShotShareButtonLabel->set_text(
        LocalizationCustom::Get("53", LocalizationCustom::LocalizeType::Button));
  click = false;
}

std::string ScreenShotButton::ShareText() {
  const SaveData* owner = SaveData::instance();
  // Without a save or a registered id, the text is built with an empty id.
  const std::string id = owner ? owner->data.resisteredId.value_or("") : "";
  return share_text::Text(id, iOSURL());
}

// Switches between the small preview (scale 1, y 133) and the enlarged one (scale 2, y 46, z
// -200). Further taps are ignored until the move's end callback clears zoomAnim; the move takes
// 0.5 s and the scaling 0.4 s, so both are done by then.
void ScreenShotButton::TextureZoom() {
  if (zoomAnim || !targetTexture) return;
  zoomAnim = true;
  if (zoomFilter) zoomFilter->SetActive(true);
  engine::GameObject* preview = targetTexture->gameObject();
  engine::tween::TweenArgs move;
  move.y = zoom ? 133.0f : 46.0f;
  move.z = zoom ? 0.0f : -200.0f;
  move.time = 0.5f;
  move.isLocal = true;
  move.easeType = engine::tween::EaseType::EaseOutQuart;
  // The tween calls these by name, so they must stay registered in GetMethods; otherwise zoomAnim
  // would never be cleared.
  move.onComplete = zoom ? "ZoomBackEnd" : "ZoomEnd";
  move.onCompleteTarget = gameObject();
  engine::tween::MoveTo(preview, move);
  engine::tween::TweenArgs scale;
  const float s = zoom ? 1.0f : 2.0f;
  scale.Set({s, s, s});
  scale.time = 0.4f;
  scale.easeType = engine::tween::EaseType::EaseOutQuart;
  engine::tween::ScaleTo(preview, scale);
  // Flipped last, because the targets and the callback above are chosen from the state before the
  // tap.
  zoom = !zoom;
}

void ScreenShotButton::ZoomEnd() {
  zoomAnim = false;
}

// The filter is switched off only after the preview has moved back; ZoomEnd leaves it on for as
// long as the picture is enlarged.
void ScreenShotButton::ZoomBackEnd() {
  zoomAnim = false;
  if (zoomFilter) zoomFilter->SetActive(false);
}

const engine::MethodTable* ScreenShotButton::GetMethods() const {
  using S = ScreenShotButton;
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OnClick", &S::OnClick), engine::Method("TextureZoom", &S::TextureZoom),
       engine::Method("ZoomEnd", &S::ZoomEnd), engine::Method("ZoomBackEnd", &S::ZoomBackEnd)});
  return &table;
}
