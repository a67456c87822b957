#pragma once
// ScreenShotButton: the house's screenshot. It moves the front panel out of
// the picture, writes the screen to "SS/" + the local time + ".png" in the
// data directory (the folder keeps only the newest), registers it with the
// media scanner, shows it fitted in the preview window that can zoom, and
// prepares the share button. A picture that has not appeared after 5 s of
// real time (or does not decode) gives up: the panel comes back and nothing
// is shown. ScreenShotShareButton shares the text and picture, logs the share
// and tells the photo album.
//
//   button->OnClick();   // the bar's "btn_screenshot"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "shell/message_window.h"

class ScreenShotShareButton : public engine::Behaviour {
 public:
  std::string text, url, textureUrl;
  engine::Ref<engine::GameObject> albumManager;

  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};

class ScreenShotButton : public engine::Behaviour {
 public:
  static constexpr const char* folderName = "SS";
  static constexpr const char* ssName = "";
  static constexpr const char* extension = ".png";
  static constexpr float PanelOffsetY = 10000;
  static constexpr const char* Tag = "#pelorin_game";
  // Real seconds a capture waits for its file.
  static constexpr float CaptureTimeOut = 5.0f;

  static std::string AndroidURL();
  static std::string iOSURL();
  static std::string Line1();
  static std::string Line2();
  static std::string Line3();

  // ---- scene data
  engine::Ref<engine::ui::TextureWidget> targetTexture;
  engine::Ref<engine::GameObject> frontPanel;
  engine::Ref<MessageWindow> screenShotWindow;
  engine::Ref<ScreenShotShareButton> screenShotShareButton;
  engine::Ref<engine::ui::Label> screenShotShareButtonLabel;
  engine::Ref<engine::GameObject> zoomFilter;

  // ---- working state
  std::string path, fileName, folderPath;
  bool click = false;
  float textureHeight = 0;
  bool zoom = false, zoomAnim = false;

  // The data directory + "/" + path, and + "/SS".
  std::string AbsolutePath() const;
  static std::string FolderPath();
  // A picture's size fitted so its longer side is `height` (truncated).
  static std::pair<int, int> Fit(int width, int pictureHeight, float height);
  // Registers a picture file with the phone's media scanner.
  static void MediaScan(const std::string& scannedPath);

  void OnClick();
  void TextureZoom();
  void ZoomEnd();
  void ZoomBackEnd();
  // The share text with the registered id when the record has one.
  static std::string ShareText();

  void Start() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  engine::Routine SaveScreenShot();
  void CaptureEnd();
  // The capture gave up: the panel back, nothing shown.
  void CaptureFailed(const char* why);
  void MovePanel(float dy);
};
