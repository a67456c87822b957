#pragma once
// A diagnostic overlay: a screen text refreshed every frame with the memory
// in use, the frame rate (measured every 0.5 s of real time) and the last 30
// lines of the engine's log, warnings left out. It writes on the label of the
// scene object "Debug/Text"; with `isScreen` false it only keeps its object
// through scene loads.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"

class DrawView : public engine::Behaviour {
 public:
  using DrawScreen = std::function<std::string()>;

  static constexpr float INTERVAL = 0.5f;
  static constexpr int MAX_LOG_QUEUE = 30;

  // The section producers, in order: memory, frame rate, log.
  std::vector<DrawScreen> debugDelegate;
  bool isScreen = false;
  engine::Ref<engine::ui::Label> guiText;

  DrawView();

  static std::string Memory();
  static std::string FramesPerSecond();
  static std::string Log();
  static void DebugLogHandler(const std::string& message, const std::string& stackTrace,
                              engine::log::LogType type);
  void Draw();

  void Awake() override;
  void Start() override;
  void Update() override;

  // The class-wide counters and queue, for tests.
  struct Shared {
    int frame = 0;
    float time = 0;
    float oldTime = 0;
    float frameRate = 0;
    std::deque<std::string> logQueue;
    bool receiving = false;
  };
  static Shared& shared();
};
