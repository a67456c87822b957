#pragma once
// ScreenShotShareButton: the result window's share button. Stand-in of the
// sharing feature's button: it hands the text, link and picture to the share
// sheet (saved as a file by the desktop's share stand-in), logs the share
// and tells the album, whatever the share's outcome.

#include <string>

#include "engine/core/game_object.h"

class AlbumManager;

class ScreenShotShareButton : public engine::Behaviour {
 public:
  std::string text, url, textureUrl;
  engine::Ref<AlbumManager> albumManager;

  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};
