#include "social/social_links.h"

#include "framework/reset_static.h"
#include "shell/shell_links.h"
#include "social/friend_manager.h"
#include "social/social_scenes.h"
#include "social/visit_flags.h"
#include "state/record_links.h"

namespace social_links {
Steps& Hooks() {
  return ResetStatic<Steps>();
}
}  // namespace social_links

void RegisterSocialLinks() {
  auto& shell = shell_links::Hooks();
  shell.strokeAnimal = [] { FriendManager::StrokeAnimal(PostManager::UserId()); };
  shell.buildCageWindows.push_back(
      [](engine::GameObject* uiRoot) { BuildSocialCageWindows(uiRoot); });
  auto& record = record_links::Hooks();
  record.friendExtension = [] { return PostManager::FriendExtension(); };
  record.friendExtensionFloor = [] {
    return std::optional<std::string>(PostManager::FriendExtensionFloor());
  };
}
