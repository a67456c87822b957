#pragma once
// The promotion page: picks one of ten page folders on the image host,
// downloads its picture, link, open and close areas and options, scales
// the page in, opens the link on a tap in the open area, and destroys
// itself when closed, timed out or when a download fails. The listeners
// hear "StartMorePage" when it opens and "FinishMorePage" when it ends.
// IconManager shows a promotion icon from one of ten icon folders.
//
//   auto* page = root->AddComponent<PageManager>();   // one a process
//   page->offset = pageRoot; page->image = picture;

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/texture_widget.h"
#include "framework/component_singleton.h"
#include "platform/http.h"

class PageManager : public DontDestroySingleton<PageManager> {
 public:
  enum class Mode { None = 0, Init, Connect, Success, Failure, Open, Page, Close, Finish };
  static constexpr const char* HostKey = "ads.promotion_host";
  static constexpr float ConnectLimit = 10, WaitLimit = 10, ScaleTime = 0.25f;

  struct Url {
    std::string Send, Image, Open, Close, Option;
  };
  struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(engine::Vector2 p) const {
      return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
  };

  Mode mode = Mode::None;
  engine::Ref<engine::GameObject> offset;
  engine::Ref<engine::ui::TextureWidget> image;
  PixelRect open, close;
  std::string send, option;
  float time = 0, delay = 0;
  bool isOpen = false, isClose = false, isImage = false, isSend = false, isOption = false;
  float connectTime = 0, waitTime = 0;
  std::vector<engine::Ref<engine::GameObject>> sendStartMessage, sendFinishMessage, ignoreList;

  static Url& Urls();
  // The page folder chosen at creation, 1 to 10.
  int Folder() const { return folder_; }

  // Reads an area text (pairs of x, y, w, h as fractions of the screen,
  // top-left origin) into screen pixels with a bottom-left origin.
  static PixelRect ParseArea(const std::string& text);

  void Awake() override;
  void Start() override { Reset(); }
  void OnEnable() override {
    if (started_) Reset();
  }
  void Update() override;
  void OpenComplete();
  void CloseComplete() { Reset(); }

 private:
  void Reset();
  void StartDownloads();
  engine::Routine Download(std::string url, int which);
  void Handle(int which, const std::string& body);
  void ConnectStep();
  void OpenStep();
  void PageStep();
  void CloseStep();
  void FinishStep();
  void SetIgnored(bool shown);
  int folder_ = 1;
  bool started_ = false;
  // The running scale animation: from, to, elapsed, and what follows it.
  float animFrom_ = 0, animTo_ = 0, animTime_ = -1;
  bool animOpening_ = false;
};

class IconManager : public engine::Behaviour {
 public:
  enum class Mode { Init = 0, Connect, Success, Failure, Complete };
  static constexpr const char* DefaultLinkKey = "ads.maker_site";

  std::string Url, Icon;
  engine::Ref<engine::ui::TextureWidget> target;  // the picture shown
  std::string defaultIcon;                        // PNG bytes shown until the download
  std::string url, icon;
  Mode mode = Mode::Init;
  bool isInit = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnClick();
  void OpenMore(const std::string& address);
  static void OpenUrl(const std::string& address);
  std::string DefaultLink() const;
  const engine::MethodTable* GetMethods() const override;

 private:
  engine::Routine Get(std::string address, bool picture);
};
