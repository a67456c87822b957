#pragma once
// AlbumManager: the house's photo album. The player picks a floor by its
// arrow; the floor is built again on a photo stage inside a frame, the
// screen's centre is saved as a PNG in the album folder, and the result can
// be shared (the first share after each day's first login earns a diamond).
// The album pages show the saved pictures two at a time.
//
//   album->SelectCapture();             // the arrows show
//   album->SelectCaptureFloor(2);       // floor 2 is photographed

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "shell/message_window.h"

class AlbumFloor;
class AlbumItem;
class ScreenShotShareButton;

class AlbumManager : public engine::Behaviour {
 public:
  enum class ActionCategory2 { ScreenShot = 1, Share = 2 };
  // A capture rectangle in screen pixels.
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  static constexpr const char* folderName = "Pelorin";
  static constexpr const char* extension = ".png";
  static constexpr const char* initialKey = "AlbumManager.Initial";
  static constexpr const char* rewardKey = "AlbumManager.IsReward";
  static constexpr const char* Tag = "#pelorin_game";
  static constexpr float PanelOffsetY = 10000;
  static constexpr int PageSize = 2;
  static constexpr int ShareReward = 1;
  // How long the result waits for the picture file.
  static constexpr float FileWaitSeconds = 5;
  // The platform's folder for pictures, below the external storage.
  static constexpr const char* PicturesFolder = "Pictures";

  // A floor is being chosen (the one flag the pets and buildings read).
  static bool& IsSelectingFloor();
  static bool IsReward();
  static void IsReward(bool value);

  // ---- scene-set parts
  engine::Ref<MessageWindow> selectWindow, albumWindow, resultWindow, finishShareWindow;
  engine::Ref<engine::GameObject> uiPanel, albumPanel, frameObject, offObject, cancelButton;
  std::vector<engine::Ref<engine::Camera>> offCamera;
  engine::Ref<engine::Camera> onCamera;
  engine::Ref<engine::ui::SpriteWidget> catSprite;
  engine::Ref<engine::ui::Label> dayLabel, nameLabel;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> frameSprites;
  engine::Ref<AlbumFloor> albumFloor;
  std::vector<engine::Ref<engine::GameObject>> selectHideObjects;
  std::vector<engine::Vector3> selectHideObjectPosition;
  engine::Ref<engine::ui::TextureWidget> targetTexture;
  float textureHeight = 0;
  std::string folderPath;
  std::string fileName;
  std::vector<engine::Ref<AlbumItem>> albumItem;
  engine::Ref<engine::ui::Label> pageLabel;
  engine::Ref<engine::GameObject> prevButton, nextButton;
  std::vector<std::string> pathList;
  int currentPage = 0;
  engine::Ref<engine::GameObject> shareObject;
  engine::Ref<ScreenShotShareButton> screenShotShareButton;
  engine::Ref<engine::ui::Label> shareWindowLabel;
  std::vector<engine::Ref<engine::GameObject>> shareRewardObjects;
  engine::Ref<engine::GameObject> finishShareWindowReward, finishShareWindowCamera;

  // ---- operations
  void OpenSelect();
  void SelectCapture();
  void Cancel();
  void SelectCaptureFloor(int floorId);
  void OpenAlbum();
  void ClickPrev();
  void ClickNext();
  void ClickItem(AlbumItem* item);
  void FinishShare();
  void SetShareInfo();

  // The folder of the pictures and the path of the last one.
  std::string FolderFullPath() const;
  std::string FilePath() const;
  // The square in the screen's centre that is captured.
  static Rect CaptureRect(int screenWidth, int screenHeight);
  // A picture of w × h fitted into a square of the side.
  static engine::Vector2 FitSize(int w, int h, float side);
  // The share text: the two texts, the store links (iOS only when set) and the tag.
  static std::string ShareText(const std::string& text273, const std::string& text274,
                               const std::string& android, const std::string& ios);
  // The date of the photo's frame.
  static std::string DayText(const engine::DateTime& now, bool japanese);

  void Start() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void CaptureMode(bool on);
  void DrawPage();
  void SendAction(ActionCategory2 category);
  engine::Routine CaptureRoutine(std::string path);
  void ShowResult(const std::string& path);
  void SelectCaptureFloorValue(const engine::Value& v) { SelectCaptureFloor(v.AsInt()); }
};
