#pragma once
// A player for board tests and benches. Once the board's hint search has
// chosen hintBlockA and hintBlockB, it presses on the first and drags to the
// second through injected input, as a finger would, and counts the moves the
// board accepts against a budget. At Speed::FastForward its frames run with
// the engine's fast-forward on: the frames in which nothing is due run quiet,
// the same game in far fewer steps.
//
//   testkit::BoardBot bot(board, 20, testkit::BoardBot::Speed::FastForward);
//   bot.Play(60 * 600);   // until the moves are spent or the stalemate
//   bot.movesMade();
//
// A stage against the clock has no move budget: ForStage gives the bot its
// seconds instead, counted down as the stage's gauge counts them (time the
// fast-forward skips included). It drags while time is left and is done once
// the board settles after that.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

class Block;
class BlockManager;

namespace testkit {

// Counts the moves the board reports through its swap hook list.
class BoardBotCounter : public engine::Behaviour {
 public:
  int accepted = 0;
  void RestTouchDecrement() { ++accepted; }
  const engine::MethodTable* GetMethods() const override;
};

class BoardBot {
 public:
  enum class Speed { Normal, FastForward };

  // Joins the board's swap hook list; `moves` is the budget.
  BoardBot(BlockManager* board, int moves, Speed speed = Speed::Normal);
  // The budget of the stage the board plays: its moves, or for a stage
  // against the clock its seconds of game time from now.
  static BoardBot ForStage(BlockManager* board, int stage, Speed speed = Speed::Normal);

  // Queues the input of the next frame; call once before each engine step.
  void Tick();
  // Ticks and steps the engine until Finished() or `maxFrames` have run, at
  // the bot's speed (the fast-forward switch is back as it was after);
  // answers the frames run.
  int Play(int maxFrames);
  // The same loop for a player of more than the board: before each step
  // `more` says whether to go on and may queue input of its own (a tap on a
  // window), answering in `touched` whether it did, so that frame is due.
  int PlayWhile(int maxFrames, const std::function<bool(bool& touched)>& more);

  // The moves are spent and the board has settled, or the board is stuck.
  bool Finished() const;
  int movesMade() const { return counter_->accepted; }
  // Moves still to make; on the clock, 1 while time is left and 0 after.
  int movesLeft() const;
  // On the clock: the seconds of game time left, else 0.
  double secondsLeft() const;
  // Each drag as "x,y>x,y", in order: a seed replays the same list.
  const std::vector<std::string>& drags() const { return drags_; }

 private:
  enum class Phase { Idle, Pressed, Dragged, Released };
  bool Settled() const;

  BlockManager* board_;
  BoardBotCounter* counter_;
  int budget_;
  double seconds_ = 0;  // the clock's budget, 0 for a move budget
  double start_ = 0;    // game time at the start of the clock
  Speed speed_;
  Phase phase_ = Phase::Idle;
  const Block* from_ = nullptr;
  const Block* to_ = nullptr;
  std::vector<std::string> drags_;
  bool inputSent_ = false;  // by the last Tick
};

}  // namespace testkit
