/*
 * Builds the preview window and wires it to one ScreenShotButton, which sits on an owner object
 * under the UI root. Clicks reach that owner by method name: "TextureZoom" from the picture and
 * "OnClick" from the bar's screenshot button. The front panel and that second link are set only if
 * a Header is found under the root, so the bar has to be built before this runs.
 */
#include "social/screenshot_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/header.h"
#include "shell/touch_message.h"
#include "social/screenshot_button.h"
#include "social/social_scenes.h"
#include "social/window_parts.h"

namespace {
using dialog_parts::kDepth;
using engine::GameObject;
constexpr int kPreviewHeight = 390;  // under the title bar, over the text
}  // namespace

ScreenShotButton* BuildScreenShotWindow(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "ScreenShotButton");
  auto* shot = owner->AddComponent<ScreenShotButton>();

  MessageWindow* window = social_scenes::Window(owner, "ScreenShotWindow",
                                                social_parts::Body("ScreenShotTitle"), 440, 720);
  shot->screenShotWindow = window;
  GameObject* body = window->gameObject();
  window->textMesh = social_parts::Text(body, "Text", {0, -120, 0}, 20);

  shot->zoomFilter = dialog_widgets::Filter(body, "ZoomFilter", kDepth + 20, 0.6f);
  GameObject* picture = engine::ui::CreateChild(body, "ScreenShotTexture");
  picture->transform().set_localPosition({0, 110, 0});
  auto* texture = picture->AddComponent<engine::ui::TextureWidget>();
  // Integer arithmetic gives a width of 390 * 9 / 16 = 219, an upright 9:16 frame that stands
  // until a capture is fitted into it.
  texture->SetDimensions(kPreviewHeight * 9 / 16, kPreviewHeight);
  // Ten above the zoom filter's depth, so the enlarged picture stays in front of the filter that
  // dims the rest.
  texture->depth = kDepth + 30;
  engine::ui::FitCollider(texture);
  picture->AddComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(owner, "TextureZoom"));
  shot->targetTexture = texture;

  GameObject* share = dialog_parts::Button(body, "ScreenShotShareButton", social_parts::Body("53"),
                                           200, {0, -220, 0}, body, "");
  auto* shareButton = share->AddComponent<ScreenShotShareButton>();
  // The share answers the click on its own object: the button's list stays
  // empty (a list entry sending "OnClick" there would reach the button too).
  share->GetComponent<engine::ui::Button>()->onClick.clear();
  shot->screenShotShareButton = shareButton;
  shot->screenShotShareButtonLabel =
      share->transform().Find("Caption")->gameObject()->GetComponent<engine::ui::Label>();

  if (Header* bar = uiRoot->GetComponentInChildren<Header>(true)) {
    shot->frontPanel = bar->gameObject();
    if (bar->screenShotButton)
      if (auto* touch = bar->screenShotButton->GetComponent<TouchMessage>())
        touch->sendObjects.emplace_back(owner, "OnClick", "");
  }
  return shot;
}
