/*
 * Plays a board by turning its current hint into a mouse drag spread over several frames.
 * PlayWhile drives the loop: it asks the caller whether to go on, lets Tick queue the frame's
 * input, then steps the engine, so input is always queued before the step that reads it. Accepted
 * moves come back through the board's swap hook list into a counter component, and movesLeft
 * weighs them against the budget, or looks at the clock instead.
 */
#include "testing/board_bot.h"

#include <algorithm>
#include <string>

#include "board/block_manager.h"
#include "engine/core/due.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "stages/stage_data.h"

namespace testkit {

// Built once, on the first call, on top of Behaviour's own table. The name must match the text
// that BoardBot's constructor puts in the hook list.
const engine::MethodTable* BoardBotCounter::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("RestTouchDecrement", &BoardBotCounter::RestTouchDecrement)});
  return &table;
}

BoardBot::BoardBot(BlockManager* board, int moves, Speed speed)
    : board_(board),
      counter_(board->gameObject()->AddComponent<BoardBotCounter>()),
      budget_(moves),
      speed_(speed) {
  // The hook refers to the board's game object and a method name, not to the bot, so ForStage can
  // return its bot by value.
  board_->swapSuccessCallMethodList.emplace_back(board->gameObject(), "RestTouchDecrement", "");
}

BoardBot BoardBot::ForStage(BlockManager* board, int stage, Speed speed) {
  using Offset = StageData::DataOffset;
  // Stages count from 1 and rows from 0, so stage 1 reads row 0. An empty cell counts as 0.
  auto field = [stage](Offset at) {
    const std::string text = StageData::Get(stage - 1, at);
    return text.empty() ? 0 : std::stoi(text);
  };
  const int moves = field(Offset::TouchTotal);
  const int seconds = field(Offset::TimeTotal);
  BoardBot bot(board, moves, speed);
  // A move total wins over a time total: the clock starts only for a stage that has seconds and no
  // moves.
  if (moves <= 0 && seconds > 0) {
    bot.seconds_ = seconds;
    bot.start_ = engine::Time::TimeExact();
  }
  return bot;
}

double BoardBot::secondsLeft() const {
  if (seconds_ <= 0) return 0;
  // The time block's bonus adds nothing to a stage's clock.
  return std::max(0.0, seconds_ - (engine::Time::TimeExact() - start_));
}

int BoardBot::movesLeft() const {
  if (seconds_ > 0) return secondsLeft() > 0 ? 1 : 0;
  return budget_ - movesMade();
}

bool BoardBot::Settled() const {
  return board_->CheckFree(true) && !board_->judgeFlag && !board_->changeFlag;
}

bool BoardBot::Finished() const {
  // A stalemate ends play without waiting for the board to settle, but the phase must still be
  // Idle, so the button is not left pressed.
  if (board_->stalemateFlag) return phase_ == Phase::Idle;
  return movesLeft() <= 0 && phase_ == Phase::Idle && Settled();
}

// One drag takes four ticks: press on the first block, move halfway, move onto the second,
// release. With centres at x 100 and 160 the pointer goes 100, 130, 160 and is released there.
// Only Idle asks whether the board takes input; a drag once begun runs to its release.
void BoardBot::Tick() {
  inputSent_ = phase_ != Phase::Idle;  // every phase but Idle moves the finger
  engine::Camera* eye = board_->eyeCamera;
  auto screen = [eye](const Block* b) {
    const engine::Vector3 p = eye->WorldToScreenPoint(b->transform().position());
    return engine::Vector2(p.x, p.y);
  };
  switch (phase_) {
    case Phase::Idle:
      // A stopped board (a window over it), one under the goal summary or
      // one whose swaps have ended (the last move made, the stage's end)
      // takes no drag.
      if (!eye || movesLeft() <= 0 || board_->stalemateFlag || board_->stopFlag ||
          board_->swapEndFlag ||
          (board_->missionWindowWindow && board_->missionWindowWindow->activeInHierarchy()))
        return;
      if (!board_->hintBlockA || !board_->hintBlockB || !Settled()) return;
      // The pair is kept for the later phases, which stay with it even if the hints change during
      // the drag.
      from_ = board_->hintBlockA;
      to_ = board_->hintBlockB;
      // Logged at the press, whether or not the board accepts the move.
      drags_.push_back(std::to_string(from_->indexX) + "," + std::to_string(from_->indexY) + ">" +
                       std::to_string(to_->indexX) + "," + std::to_string(to_->indexY));
      engine::InputDevice::MouseMove(screen(from_));
      engine::InputDevice::MouseButton(0, true);
      phase_ = Phase::Pressed;
      inputSent_ = true;
      return;
    case Phase::Pressed:
      engine::InputDevice::MouseMove((screen(from_) + screen(to_)) * 0.5f);
      phase_ = Phase::Dragged;
      return;
    case Phase::Dragged:
      engine::InputDevice::MouseMove(screen(to_));
      phase_ = Phase::Released;
      return;
    case Phase::Released:
      engine::InputDevice::MouseButton(0, false);
      phase_ = Phase::Idle;
      return;
  }
}

int BoardBot::Play(int maxFrames) {
  return PlayWhile(maxFrames, [this](bool&) { return !Finished(); });
}

int BoardBot::PlayWhile(int maxFrames, const std::function<bool(bool& touched)>& more) {
  // The finger is due in every frame it moves in.
  struct Finger : engine::DueSource {
    // References, so the engine sees the values that `more` and Tick have just set for the coming
    // step.
    const bool& sent;
    const bool& touched;
    Finger(const bool& s, const bool& t) : sent(s), touched(t) { engine::due::Add(this); }
    ~Finger() override { engine::due::Remove(this); }
    int FramesUntilDue() const override { return sent || touched ? 1 : kNever; }
  };
  bool touched = false;
  Finger finger(inputSent_, touched);
  const bool was = engine::Time::fastForward;
  engine::Time::fastForward = speed_ == Speed::FastForward;
  int frames = 0;
  for (; frames < maxFrames; ++frames) {
    touched = false;
    if (!more(touched)) break;
    Tick();
    engine::Engine::Step();
  }
  engine::Time::fastForward = was;
  return frames;
}

}  // namespace testkit
