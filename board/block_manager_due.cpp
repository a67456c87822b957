// The board under fast-forward: how many frames its own steps and its cells'
// stay quiet, and those steps for a quiet frame. A frame is due as soon as a
// step may change what another part sees; every answer errs early.

#include "board/block_manager.h"
#include "engine/core/due.h"
#include "engine/core/time.h"

namespace {
constexpr int kMost = 600;

// Frames until a timer that gains `step` a frame reaches `limit` (strictly
// past it when `past`).
int FramesUntilTimer(float timer, float step, float limit, bool past) {
  if (step <= 0) return 1;
  return engine::FramesUntil(kMost, [&] {
    timer += step;
    return past ? timer > limit : timer >= limit;
  });
}
}  // namespace

void BlockManager::Awake() {
  engine::due::Add(this, life());
}

uint64_t BlockManager::PassKey() const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int64_t v) { h = (h ^ uint64_t(v)) * 1099511628211ull; };
  for (const auto& row : blocks)
    for (const Block* c : row) {
      mix(c->type);
      mix(int(c->status()));
      mix(c->blockColor);
      mix(c->changeType);
      mix(c->fallFlagCustom * 2 + c->sameCheckFlagStop * 4 + c->releaseFlag * 8);
    }
  mix(fallTotal);
  mix(swapTotal);
  mix(releaseTotal);
  mix(releaseFinish);
  for (int n : colorReleaseCountsValue_) mix(n);
  return h;
}

int BlockManager::FramesUntilDue() const {
  if (!isActiveAndEnabled()) return kNever;
  int frames = kNever;
  for (const auto& row : blocks)
    for (const Block* c : row) {
      // A resting cell is never due.
      if (c->status() == Block::Status::Wait || !c->isActiveAndEnabled()) continue;
      frames = std::min(frames, c->FramesUntilDue());
      if (frames <= 1) return 1;
    }
  if (stopFlag || blocks.empty()) return frames;
  const float dt = engine::Time::deltaTime;
  // The swap step: a stop counted in frames, a finger on the board.
  if (!swapEndFlag && !stalemateFlag && (swapStopFrame > 0 || catchBlock || swapBlock)) return 1;
  // The judge step: its pass runs every frame while judgeFlag is up, else
  // once a span. A pass that changed nothing on a board that has not changed
  // since changes nothing again.
  std::optional<uint64_t> key;
  const bool passIdle = PassIdle(key);
  if (judgeFlag && !passIdle) return 1;
  if (!judgeFlag && !passIdle)
    frames = std::min(frames, FramesUntilTimer(judgeTimer, dt, judgeSpan, false));
  if (judgeFlag) {
    if (fallTotal <= 0 && swapTotal <= 0) {
      if (!changeFlag) return 1;
      frames = std::min(frames, FramesUntilTimer(changeTime, dt, kChangeWait, true));
    }
    frames = std::min(frames, FramesUntilTimer(fallWaitTime, dt, kFallWaitLimit, true));
  }
  // The release step and the combo end.
  if (swapTotal == 0 && releaseTotal > 0) {
    if (releaseFinish >= releaseTotal) return 1;
    frames = std::min(frames, FramesUntilTimer(releaseWaitTime, dt, kReleaseWaitLimit, true));
  }
  const bool still = fallTotal == 0 && releaseTotal == 0 && swapTotal == 0;
  if (comboCount > 0 && still) return 1;
  // The hint: the search at rest, then the mark after its time.
  if (still) {
    if (cantSameCheckFlag) return 1;
    if (hintBlockA && hintBlockB && hintMark && !hintMark->gameObject()->activeSelf()) {
      if (hintTimer >= hintTime) return 1;
      frames = std::min(frames, FramesUntilTimer(hintTimer, dt, hintTime, false));
    }
  }
  // The holes' wander only shows, and a quiet frame moves them as a frame does.
  return std::max(frames, 1);
}

void BlockManager::QuietFrame() {
  if (!isActiveAndEnabled()) return;
  quietFrame_ = true;
  Update();
  quietFrame_ = false;
  for (const auto& row : blocks)
    for (Block* c : row)
      if (c->status() != Block::Status::Wait && c->isActiveAndEnabled()) c->Update();
}
