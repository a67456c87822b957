#pragma once
// BackgroundLoader: shows a background picture stored as the bytes of a
// text asset at `bgName` followed by `bgNo` ("Bg/bg" and 12: "Bg/bg12").
//
//   loader->Set(3);   // loads, decodes and shows; hides the object if absent

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "framework/text_asset.h"

class BackgroundLoader : public engine::Behaviour {
 public:
  bool init = false;  // load once before the first frame
  int bgNo = 0;
  std::string bgName;
  std::shared_ptr<engine::Material> material;  // copied for each picture
  engine::Ref<TextAsset> bytes;                // the asset shown now

  // The path of picture `no`: the prefix and the number, nothing between.
  std::string PathOf(int no) const { return bgName + std::to_string(no); }

  // Unloads the shown picture, then loads picture bgNo through the resource
  // cache (nothing while loading is stopped): found, the object shows it on
  // a new copy of `material`; not found, the object is hidden.
  void Set();
  void Set(int no) {
    bgNo = no;
    Set();
  }

  void Start() override;
};
