#include "select/ready_window.h"

#include "framework/reset_static.h"

namespace {
struct ReadyState {
  bool playOnFirstFrame = false;
  bool playOnFirstFrameFree = false;
  int sameStage = 0;
};
}  // namespace

bool& ReadyWindow::PlayOnFirstFrame() {
  return ResetStatic<ReadyState>().playOnFirstFrame;
}

bool& ReadyWindow::PlayOnFirstFrameFree() {
  return ResetStatic<ReadyState>().playOnFirstFrameFree;
}

int& ReadyWindow::SameStage() {
  return ResetStatic<ReadyState>().sameStage;
}

void ReadyWindow::ResetStatics() {
  ResetStatic<ReadyState>() = {};
}

void ReadyWindow::Play() {
  if (stageModeManagerCreate) stageModeManagerCreate();
}

void ReadyWindow::Update() {
  if (firstFrameDone_) return;
  firstFrameDone_ = true;
  if (PlayOnFirstFrame()) Play();
}
