#pragma once
// _Ribbadon: a small capture tool. Its button saves the middle of the
// screen, cut to a 3:5 frame, as a PNG into the pictures folder (the
// external storage directory + "/Pelorin"), registers it with the media
// scanner and shows it in the preview; a second control lists the folder's
// pictures and a third steps through them; a label shows the clock. Like the
// screenshot, a capture whose file has not appeared after 5 s of real time
// gives up. It shares nothing and talks to no server.
//
//   tool->OnClick(); ... tool->GetImagePath(); tool->NextImage();

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"

class _Ribbadon : public engine::Behaviour {
 public:
  static constexpr const char* folderName = "Pelorin";
  static constexpr const char* ssName = "";
  static constexpr const char* extension = ".png";
  static constexpr float PanelOffsetY = 10000;  // not used here
  static constexpr const char* Tag = "#pelorin_game";
  static constexpr float CaptureTimeOut = 5.0f;

  // The screen rectangle a capture keeps: start and size in pixels.
  struct Cut {
    float x = 0, y = 0;
    int width = 0, height = 0;
  };
  static Cut CutOf(int screenWidth, int screenHeight);
  // The kept rectangle of a frame.
  static engine::Image CutImage(const engine::Image& frame);

  // This device has no My Pictures folder: the pictures go below the
  // external storage directory.
  static std::string MyPicturesPath() { return ""; }

  // ---- scene data
  engine::Ref<engine::ui::TextureWidget> targetTexture;
  engine::Ref<engine::ui::Label> label;

  // ---- working state
  std::string folderPath, fileName, path;
  bool click = false;
  float textureHeight = 0;
  std::vector<std::string> pathList;
  int pathIdx = 0;

  std::string AbsoluteFolderPath() const;
  std::string AbsoluteFilePath() const;

  void OnClick();
  void GetImagePath();
  void NextImage();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  engine::Routine SaveScreenShot();
  void Show(const std::string& file);
};
