#pragma once
// One stage of the Normal world played whole in the scene "Stage" by the
// board bot, as a player would: it drags the board's hints, closes the
// stalemate notice, declines the continue offer, and stops once the result
// window has opened or the frames run out. Each game starts from a fresh
// data directory, a fixed wall clock and the given seed, offline.
//
//   PrepareStageGames();
//   StageGame game = PlayStage({.stage = 21, .seed = 1, .fastForward = true});
//   std::puts(FormatGame(game).c_str());

#include <cstdint>
#include <string>
#include <vector>

struct StageGameSpec {
  int stage = 1;
  uint64_t seed = 1;
  bool fastForward = false;
  int maxFrames = 60 * 60 * 30;  // half an hour of game time
};

struct StageGame {
  StageGameSpec spec;
  std::string outcome = "none";  // "clear", "gameover", or "none" when it did not end
  int stars = 0;
  int score = 0;
  int movesLeft = 0;
  int frames = 0;  // game frames, quiet ones included
  int steps = 0;   // engine steps taken
  // From the frame the stage ends (its clear or failure test) to the result
  // window: the frames and the steps they took.
  int endFrames = 0;
  int endSteps = 0;
  bool ended = false;
  bool stalemate = false;
  std::vector<std::string> drags;  // the bot's drags in order
  std::vector<int> dragFrames;     // the frame each began in
};

// Once per process, before the first game.
void PrepareStageGames();
// Plays one game; a game that cannot start (no board) did not end.
StageGame PlayStage(const StageGameSpec& spec);
// One line: stage, seed, speed, outcome, stars, score, moves left, frames,
// steps and whether it ended.
std::string FormatGame(const StageGame& game);
// The same game: outcome, stars, score, moves left, frames and drags.
bool SameGame(const StageGame& a, const StageGame& b);
