/*
 * Joins the friends screens to the code around them through tables of callbacks.
 * RegisterSocialLinks fills the shell's and the record's tables and registers the stamp pictures;
 * FinishShare works the other way and calls what another screen has put into Hooks. The steps in
 * Hooks are lost at an engine reset, so they have to be registered again after it.
 */
#include "social/social_links.h"

#include "engine/ui/ui_root.h"
#include "framework/builtin_resources.h"
#include "framework/reset_static.h"
#include "framework/widget_sprite_animation.h"
#include "shell/shell_links.h"
#include "social/friend_manager.h"
#include "social/guild_scene.h"
#include "social/invite_scene.h"
#include "social/screenshot_scene.h"
#include "social/social_scenes.h"
#include "social/stamp_shop_window.h"
#include "social/visit_flags.h"
#include "social/wheel_share.h"
#include "state/record_links.h"

namespace social_links {
Steps& Hooks() {
  return ResetStatic<Steps>();
}
void FinishShare(engine::GameObject* albumManager) {
  if (Hooks().finishShare) return Hooks().finishShare(albumManager);
  ++Hooks().finishShareCalls;
}
}  // namespace social_links

namespace {
// The stamps' pictures: twelve, every third one animated in two frames.
constexpr int kStamps = 12;
bool Animated(int id) {
  return id % 3 == 0;
}

void RegisterStampPictures() {
  // Ids start at 1. Each builder keeps its own copy of id, since it can run after the loop has
  // ended.
  for (int id = 1; id <= kStamps; ++id)
    BuiltinResources::RegisterTemplate(
        StampShopWindow::StampPath(id), [id](engine::GameObject& root) {
          const std::string name = "Stamp/stamp_" + std::to_string(id);
          root.set_layer(engine::ui::kLayer);
          auto* picture = root.AddComponent<engine::ui::SpriteWidget>();
          // An animated stamp starts on its first frame: id 3 shows stamp_3_1 and gives the
          // animation the prefix stamp_3_, while id 4 shows plain stamp_4.
          picture->set_spriteName(Animated(id) ? name + "_1" : name);
          picture->SetDimensions(96, 96);
          picture->depth = 130;
          if (!Animated(id)) return;
          auto* animation = root.AddComponent<WidgetSpriteAnimation>();
          animation->sprite = picture;
          WidgetSpriteAnimation::Pattern frames;
          frames.patternName = "play";
          frames.spriteName = name + "_";
          frames.animationCount = 2;
          frames.animationSpeed = 0.4f;
          frames.roop = true;
          animation->patternList.push_back(frames);
          animation->initAnimation = "play";
          animation->play = true;
        });
}
}  // namespace

void RegisterSocialLinks() {
  RegisterStampPictures();
  auto& shell = shell_links::Hooks();
  shell.strokeAnimal = [] { FriendManager::StrokeAnimal(PostManager::UserId()); };
  // These calls append, so registering twice on the same table would build each window twice.
  shell.buildCageWindows.push_back(
      [](engine::GameObject* uiRoot) { BuildSocialCageWindows(uiRoot); });
  shell.buildCageWindows.push_back([](engine::GameObject* uiRoot) { BuildGuildWindow(uiRoot); });
  shell.buildCageWindows.push_back([](engine::GameObject* uiRoot) { BuildInviteWindow(uiRoot); });
  shell.buildCageWindows.push_back(
      [](engine::GameObject* uiRoot) { BuildScreenShotWindow(uiRoot); });
  shell.buildCageWindows.push_back([](engine::GameObject* uiRoot) { BuildWheelShare(uiRoot); });
  auto& record = record_links::Hooks();
  record.friendExtension = [] { return PostManager::FriendExtension(); };
  // The hook gets a value even when the floor's text is empty.
  record.friendExtensionFloor = [] {
    return std::optional<std::string>(PostManager::FriendExtensionFloor());
  };
}
