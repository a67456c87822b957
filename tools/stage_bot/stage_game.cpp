/*
 * Plays a stage by stepping the engine under the board bot and records how it went. PlayStage sets
 * up the process-wide state, loads the scene and waits for the board, then hands the bot a
 * callback that watches for the end and answers the windows and lessons. When the play stops, the
 * result is copied out of the scene before the engine is reset. Engine, clock, random seed and
 * environment are shared by the whole process, so games must run one after another. SameGame then
 * compares two such records.
 */
#include "tools/stage_bot/stage_game.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/first_scene.h"
#include "app/game_scenes.h"
#include "app/tap_script.h"
#include "board/block_manager.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"
#include "framework/java_stand_ins.h"
#include "net/web_request.h"
#include "pets/cage_window_manager.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_mode_manager.h"
#include "play/tutorial.h"
#include "select/play_lock_timer.h"
#include "select/ready_window.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"
#include "testing/board_bot.h"

namespace {

// A data directory of its own for one game, gone afterwards.
class GameDataDir {
 public:
  GameDataDir() {
    // mkdtemp writes the unique ending into this buffer, so it must be a writable string of our
    // own. If it fails, path_ stays empty and the destructor removes nothing.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pelorin-stage-bot-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
    setenv("PELORIN_DATA_DIR", path_.c_str(), 1);
  }
  ~GameDataDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

// Offline: every request fails at once, the same at either speed.
std::shared_ptr<net::WebRequest> Offline(const std::string& url, const platform::http::FormPairs&,
                                         float) {
  auto request = std::make_shared<net::ScriptedRequest>();
  request->url = url;
  request->Fail("offline");
  return request;
}

// A window that has finished opening, so a tap on it is taken.
bool Ready(const MessageWindow* w) {
  if (!w || !w->IsOpen() || !w->window || !w->window->activeInHierarchy()) return false;
  // A tween still running on the window makes it not ready; the callback simply asks again on a
  // later call.
  return !engine::tween::IsRunning(w->window.get());
}

// Taps the window's button `name`; false when it has none to tap.
bool TapButton(MessageWindow* w, const char* name) {
  // Needs a window that passed Ready, since w and its window are used unchecked here.
  engine::Transform* button = w->window->transform().Find(name);
  const auto at = button ? TapPoint(button->gameObject()) : std::nullopt;
  if (!at) return false;
  // Press and release are both sent before the next engine step, as one tap.
  engine::InputDevice::TouchDown(0, *at);
  engine::InputDevice::TouchUp(0);
  return true;
}

// Debugging a difference: STAGE_BOT_TRACE prints the first whole frame of a
// fast-forward game whose state differs from the normal game before it.
std::string Signature(const StageModeManager& c, const BlockManager& b) {
  char s[256];
  // snprintf cuts the text at the buffer's size. A missing score reads as 0 and a missing cat
  // object as -1, so a difference in presence shows up as well.
  std::snprintf(s, sizeof s,
                "result %d anim %d logo %d record %d moves %d score %d fall %d rel %d swap %d "
                "combo %d judge %d stop %d swapEnd %d expl %d eat %d cont %d go %d",
                c.resultFlag, c.clearAnimeFlag, c.clearLogoAnimeFlag, c.recordAnimeFlag,
                c.restTouchValue, c.score ? c.score->currentValue : 0, b.fallTotal, b.releaseTotal,
                b.swapTotal, b.comboCount, b.judgeFlag, b.stopFlag, b.swapEndFlag, c.explosionNum,
                c.catEat, c.continueAnimationFlag, c.gameOverAnimationFlag);
  std::string out = s;
  std::snprintf(s, sizeof s, " logoTimer %.3f catObj %d hint %d free %d change %d",
                c.clearLogoAnimeTimer, c.catObject ? c.catObject->activeSelf() : -1,
                b.hintBlockA && b.hintBlockB, b.CheckFree(true), b.changeFlag);
  out += s;
  if (const CatManager* cat = c.catIcon.get()) {
    const engine::Vector3 p = cat->transform().localPosition();
    std::snprintf(s, sizeof s, " cat %d %d m %d t %.3f pos %.2f %.2f",
                  cat->gameObject()->activeSelf(), cat->isActiveAndEnabled(), int(cat->motionType),
                  cat->motionTimer, p.x, p.y);
    out += s;
  }
  return out;
}
std::vector<std::string>& NormalTrace() {
  // Static so that the trace outlives the normal game and is there for the fast one. The
  // comparison means something only when both games have the same stage and seed and the normal
  // one ran first.
  static std::vector<std::string> t;
  return t;
}

bool ResultShown(const StageModeManager& c) {
  return c.resultWindow && c.resultWindow->gameObject()->activeInHierarchy();
}

}  // namespace

void PrepareStageGames() {
  JavaStandIns::Install();
}

StageGame PlayStage(const StageGameSpec& spec) {
  StageGame game;
  game.spec = spec;
  GameDataDir dir;
  engine::Engine::Reset();
  // Seed and clock are set after the reset and before the scene loads, so the scene is already
  // built with this game's values.
  engine::Random::Seed(spec.seed);
  engine::log::SetEcho(false);  // one line a game, not the game's own log
  engine::Clock::Set(engine::Clock::TicksFromDate({2026, 1, 5, 9, 0, 0}));
  net::SetTransport(&Offline);
  RegisterGameScenes();
  RegisterPlayLockTimer();
  RegisterPetAndTownLinks();
  // Mode and stage number are static and would carry over from an earlier game, so they are set
  // each time, before the scene is loaded.
  WorldManager::worldMode = WorldManager::Mode::Normal;
  WorldManager::SetStageNumber(spec.stage);
  ReadyWindow::SameStage() = spec.stage;
  ReadyWindow::PlayOnFirstFrame() = true;
  LoadFirstScene("Stage");

  // The scene builds, its window plays the stage unseen, the board deals.
  StageModeManager* c = nullptr;
  BlockManager* board = nullptr;
  // Ten steps at most. Controller and board are looked up anew after each step, as they may not
  // exist yet or the board may not be enabled.
  for (int i = 0; i < 10 && !(board && board->enabled()); ++i) {
    engine::Engine::Step();
    c = engine::FindObjectOfType<StageModeManager>();
    board = c ? c->blockManager.get() : nullptr;
  }
  if (!c || !board || !board->enabled()) {
    engine::Engine::Reset();
    // The record goes back with its defaults: not ended, outcome "none".
    return game;
  }

  const auto speed =
      spec.fastForward ? testkit::BoardBot::Speed::FastForward : testkit::BoardBot::Speed::Normal;
  testkit::BoardBot bot(board, 1 << 30, speed);
  const bool trace = std::getenv("STAGE_BOT_TRACE") != nullptr;
  bool reported = false;
  bool pressed = false;
  // Fetched through the same localization as the game's texts, because the hammer lesson is
  // recognised below by comparing its window's text.
  const std::string hammerText =
      LocalizationCustom::Get("434", LocalizationCustom::LocalizeType::Normal);
  // -1 means the stage's end has not been seen yet.
  int endFrame = -1;
  game.steps = bot.PlayWhile(spec.maxFrames, [&](bool& touched) {
    // Checked before any input is sent, so nothing is tapped once the result shows. The limit
    // counts game frames, not steps, so it means the same game time at either speed.
    if (ResultShown(*c) || engine::Time::frameCount >= spec.maxFrames) return false;
    // Keeps the first frame in which the flag is seen. If that is frame 900 and the result shows
    // at 1500, endFrames is 600, while endSteps counts only the calls made in between, fewer when
    // frames are skipped.
    if (c->resultFlag && endFrame < 0) endFrame = engine::Time::frameCount;
    if (endFrame >= 0) ++game.endSteps;
    // Adds one entry a call at most, when the bot has a drag not yet noted, which keeps dragFrames
    // in line with drags by index.
    if (bot.drags().size() > game.dragFrames.size())
      game.dragFrames.push_back(engine::Time::frameCount);
    if (const char* every = std::getenv("STAGE_BOT_EVERY");
        every && engine::Time::frameCount % std::atoi(every) == 0)
      std::printf("frame %d %s\n", engine::Time::frameCount, Signature(*c, *board).c_str());
    if (trace) {
      const size_t f = size_t(engine::Time::frameCount);
      auto& t = NormalTrace();
      const std::string now = Signature(*c, *board);
      // The normal game stores its signature under the frame number. The fast game looks up only
      // the frames it stops on; the bound covers a fast game that runs longer, and `reported`
      // limits the output to the first difference.
      if (!spec.fastForward) {
        t.resize(f + 1);
        t[f] = now;
      } else if (!reported && f < t.size() && t[f] != now) {
        reported = true;
        std::printf("trace: frame %zu differs\n  normal %s\n  fast   %s\n", f, t[f].c_str(),
                    now.c_str());
      }
    }
    if (Ready(board->stalemateTextWindow)) {
      // STAGE_BOT_SHOT=FILE: the notice as the player sees it.
      if (const char* shot = std::getenv("STAGE_BOT_SHOT"))
        engine::WritePng(engine::Graphics::frame(), shot);
      touched = TapButton(board->stalemateTextWindow, "Close");
    }
    if (Ready(c->continueWindow.get())) touched = TapButton(c->continueWindow.get(), "No");
    // The hammer lesson: the hammer, then a block.
    Tutorial* lesson = c->tutorial.get();
    const bool hammerLesson = lesson && lesson->messageWindow && lesson->messageWindow->IsOpen() &&
                              lesson->messageWindow->text() == hammerText;
    // The lesson takes two stages: the hammer is tapped while its flag is off, and once the flag
    // is on the next branch presses a block.
    if (hammerLesson && !pressed && !c->useHammerFlagValue && c->hammerObject) {
      if (const auto at = TapPoint(c->hammerObject.get())) {
        engine::InputDevice::TouchDown(0, *at);
        engine::InputDevice::TouchUp(0);
        touched = true;
      }
    } else if (hammerLesson && !pressed && c->useHammerFlagValue && board->eyeCamera) {
      const Block* target = board->blocks[5][4];
      // The block lies in the world, so its position goes through the board's camera to get a
      // screen point. The pointer is moved there before the button goes down.
      const engine::Vector3 p =
          board->eyeCamera->WorldToScreenPoint(target->transform().position());
      engine::InputDevice::MouseMove({p.x, p.y});
      engine::InputDevice::MouseButton(0, true);
      pressed = touched = true;
    }
    // A gimmick's picture lesson waits for a press anywhere.
    if (pressed) {
      // The hammer lesson's press sets `pressed` just above, so it is released here within the
      // same call. The press for a picture lesson is made further down and is held until the next
      // call, one step later.
      engine::InputDevice::MouseButton(0, false);
      pressed = false;
      touched = true;
    } else if (Tutorial* t = c->tutorial.get(); t && t->gimmickTutorial &&
                                                Ready(t->messageWindow.get()) &&
                                                t->gimmickTutorial->activeInHierarchy()) {
      engine::InputDevice::MouseButton(0, true);
      pressed = touched = true;
    }
    return true;
  });
  game.ended = ResultShown(*c);
  if (!game.ended)  // what holds it: the windows left open
    for (MessageWindow* w : engine::FindObjectsOfType<MessageWindow>())
      if (w->IsOpen())
        std::fprintf(stderr, "stage %d: open window %s (ready %d, text \"%s\")\n", spec.stage,
                     w->gameObject()->name().c_str(), Ready(w), w->text().c_str());
  if (game.ended) game.outcome = c->gameOver ? "gameover" : "clear";
  // A lost game counts no stars, whatever the controller had gathered.
  game.stars = c->gameOver ? 0 : c->starTotal;
  game.score = c->score ? c->score->currentValue : 0;
  game.movesLeft = c->restTouchValue;
  game.frames = engine::Time::frameCount;
  game.endFrames = endFrame >= 0 ? game.frames - endFrame : 0;
  game.stalemate = board->stalemateFlag;
  game.drags = bot.drags();
  // Comes last because c and board point into the scene; everything the record needs has been
  // copied by now.
  engine::Engine::Reset();
  return game;
}

std::string FormatGame(const StageGame& g) {
  char line[256];
  std::snprintf(line, sizeof line,
                "stage %d seed %llu %s outcome %s stars %d score %d moves-left %d frames %d "
                "steps %d%s ended %s",
                g.spec.stage, static_cast<unsigned long long>(g.spec.seed),
                g.spec.fastForward ? "fast" : "normal", g.outcome.c_str(), g.stars, g.score,
                g.movesLeft, g.frames, g.steps, g.stalemate ? " stalemate" : "",
                g.ended ? "yes" : "no");
  return line;
}

bool SameGame(const StageGame& a, const StageGame& b) {
  // Steps are left out, since fast-forward is meant to take fewer of them, and so is the spec,
  // whose speed differs. The frames must still agree.
  return a.outcome == b.outcome && a.stars == b.stars && a.score == b.score &&
         a.movesLeft == b.movesLeft && a.frames == b.frames && a.drags == b.drags &&
         a.stalemate == b.stalemate;
}
