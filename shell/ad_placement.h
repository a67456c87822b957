#pragma once
// What the app-wide manager asks of an ad placement and of the rewarded-video
// service. The ad subsystem's components implement these; a scene places
// them and the manager holds them by reference.
//
//   placement->adSetting = 20;
//   placement->Show([](bool shown) { ... });   // the action runs exactly once

#include <functional>

#include "engine/core/game_object.h"

// One ad placement.
class AdPlacement : public engine::Behaviour {
 public:
  using Result = std::function<void(bool)>;
  // The placement: a row id of the ad table, set before showing.
  int adSetting = 0;
  // Registers, loads and shows the placement; `finally` gets false when
  // loading fails, else the result of showing.
  virtual void Play(Result finally) = 0;
  // Shows the loaded ad; `result` gets false at once when nothing is loaded.
  virtual void Show(Result result) = 0;
  // Drops a loaded ad and loads the placement again.
  virtual void Load() = 0;
};

// The rewarded-video service.
class VideoService : public engine::Behaviour {
 public:
  // Run when a video pays out.
  std::function<void()> rewardedAction;
  // Shows the requested video; nothing when none was requested.
  virtual void Show() = 0;
};
