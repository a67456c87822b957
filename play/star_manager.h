#pragma once
// Stand-in for the result stars: it keeps the stars of the result and, with
// no star animation yet, ends at once: when the result window has opened
// ("ShowStars") it makes the last result star's call, and the new stars'
// flight makes the last new star's call.
//
//   stars->InitStar(2, 1);           // one new star
//   stars->lastStarCall = {controller, "StartLevelUpAnime", ""};

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"
#include "shell/call_method.h"

class StarManager : public engine::Behaviour {
 public:
  CallMethod lastStarCall;                                      // the last result star's tween end
  std::vector<engine::Ref<engine::ui::SpriteWidget>> starList;  // lit up to starTotal
  CallMethod lastNewStarCall;                                   // the last new star's spin end
  int starTotal = 0;
  int prevStarTotal = 0;
  bool newStarFlag = false;

  void InitStar(int stars, int prevStars) {
    starTotal = stars;
    prevStarTotal = prevStars;
    newStarFlag = prevStars < stars;
    for (size_t i = 0; i < starList.size(); ++i)
      if (starList[i]) starList[i]->set_spriteName(int(i) < stars ? "star_1" : "star_0");
  }
  // The window has opened: the stars have appeared.
  void ShowStars() {
    if (starTotal > 0) lastStarCall.Send();
  }
  void StartNewStarTween() {
    if (newStarFlag) lastNewStarCall.Send();
  }

  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("ShowStars", &StarManager::ShowStars)});
    return &table;
  }
};
