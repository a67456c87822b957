#pragma once
// Stand-in for the window before a stage: only its Play, which starts the
// stage. A scene started directly may press it on its first frame.
//
//   ReadyWindow::PlayOnFirstFrame() = true;   // the runner's --stage

#include <functional>

#include "engine/core/component.h"

class ReadyWindow : public engine::Behaviour {
 public:
  // What Play starts (the stage controller's Create); set by the scene.
  std::function<void()> stageModeManagerCreate;

  void Play();
  // Set by the map's Play (and the runner's --stage): the window plays the
  // stage it was handed at its first start, unseen.
  static bool& PlayOnFirstFrame();
  // That hand-over is a free play: it needs and takes no life.
  static bool& PlayOnFirstFrameFree();
  // A stage handed to the next start of the window (0: none); set by a retry.
  static int& SameStage();
  static void ResetStatics();

  void Update() override;

 private:
  bool firstFrameDone_ = false;
};
