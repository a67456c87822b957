/*
 * Picks a window or a headless run, seeds the random generator and steps the engine until the
 * frame count, a quit or an interrupt ends the loop. The headless loop plays scripted taps,
 * typing, drags and swaps before each frame and prints a report; the window loop plays only swaps
 * and paces itself to the target frame rate. Both quit the engine before writing the screenshot.
 */
#include "app/runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/art_manifest.h"
#include "app/desktop_window.h"
#include "app/end_screen.h"
#include "app/interrupt.h"
#include "app/screen_audit.h"
#include "app/scripted_swaps.h"
#include "app/sdl_audio.h"
#include "app/tap_script.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "platform/http_wait.h"

namespace {

// The last lines of a headless run: each placeholder drawn in the last
// frame, then their count.
void PrintPlaceholders() {
  const engine::PlaceholderTally& drawn = engine::Graphics::placeholders();
  for (const auto& [name, times] : drawn.Drawn())
    std::printf("placeholder \"%s\" drawn %d times\n", name.c_str(), times);
  std::printf("placeholders drawn: %d\n", drawn.count);
}

int WriteScreenshot(const AppOptions& o) {
  if (o.screenshot.empty()) return 0;
  if (!engine::WritePng(engine::Graphics::frame(), o.screenshot)) {
    std::fprintf(stderr, "pelorin: cannot write %s\n", o.screenshot.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// A given seed wins in either mode, 0 included, since the test is for presence and not for value.
uint64_t StartSeed(const AppOptions& o, bool desktop, uint64_t clockNanos) {
  if (o.seed) return *o.seed;
  return desktop ? clockNanos : kHeadlessSeed;
}

double DesktopFrameSeconds(int targetFrameRate) {
  return targetFrameRate > 0 ? 1.0 / targetFrameRate : 1.0 / 60.0;
}

int RunHeadless(const AppOptions& o) {
  engine::Screen::SetScale(o.scale);
  // A negative count means "until quit" for the window; here it becomes 60 frames, so the run ends
  // by itself.
  int frames = o.frames < 0 ? 60 : o.frames;
  engine::Graphics::SetRenderEveryFrame(o.drawEveryFrame);
  engine::Time::fastForward = o.fastForward;
  std::vector<std::string> audit;  // the finding lines, printed after the scene's line
  auto auditNow = [&](int frame) {
    for (const AuditFinding& f : AuditScreen()) audit.push_back(FormatFinding(f, frame));
  };
  int missed = 0;
  // Where each drag's finger went down; empty before it starts or when
  // its object was missing.
  std::vector<std::optional<engine::Vector2>> dragFrom(o.drags.size());
  auto miss = [&](int frame, const std::string& error) {
    std::fprintf(stderr, "pelorin: frame %d: %s\n", frame, error.c_str());
    ++missed;
  };
  // The --type entries whose tap has landed, waiting for their input to be
  // selected; an entry leaves the list once typed or refused.
  std::vector<const TapAt*> typing;
  SwapScript swaps(o.swaps);
  for (int n = 0; n < frames && !engine::Engine::QuitRequested(); ++n) {
    const bool tapNow =
        std::any_of(o.taps.begin(), o.taps.end(), [&](const TapAt& t) { return t.frame == n; });
    // Runs before this frame's input, so the audit sees the screen the tap lands on.
    if (o.auditEach && tapNow) auditNow(n);
    // Comes before the tap loop, so an entry is first tried one frame after its tap: tapped at
    // 600, typed at 601 at the earliest. That leaves a step in between for the input to become
    // selected. Only taps with text enter the list, so the text is there to read.
    std::erase_if(typing, [&](const TapAt* t) {
      std::string error;
      const TypeOutcome typed = TypeInto(t->name, *t->text, error);
      if (typed == TypeOutcome::Refused) miss(n, error);
      return typed != TypeOutcome::Waiting;
    });
    for (const TapAt& tap : o.taps) {
      std::string error;
      if (tap.frame != n) continue;
      if (!TapObject(tap.name, error))
        miss(n, error);
      else if (tap.text)
        typing.push_back(&tap);
    }
    // Each drag is offered each frame because it spans several: one pressed at 40 is lifted at 50.
    // Its slot in dragFrom carries the start point between calls.
    for (size_t i = 0; i < o.drags.size(); ++i) {
      std::string error;
      if (!DragStep(o.drags[i], n, dragFrom[i], error)) miss(n, error);
    }
    // Swaps go by the engine's own number for the coming frame, while taps and drags go by n,
    // which starts at 0 in each run.
    for (const std::string& error : swaps.Queue(engine::Time::frameCount + 1)) miss(n, error);
    // Replies land a fixed number of frames after their requests.
    platform::http::WaitForInFlight();
    // A fixed step instead of the clock makes each headless frame advance by the same time,
    // however long it took to compute.
    engine::Engine::StepFrames(1, engine::Engine::kFixedStep);
    if (Interrupted()) break;  // after the frame, as the window's close
  }
  // The audit and the end screen's name are taken before Quit, while the scene is as the last
  // frame left it.
  if (o.audit) auditNow(-1);
  const std::string endScreen = EndScreenName();
  // The end of the run is the app's quit: the components save on it.
  engine::Engine::Quit();
  std::printf("scene %s, frame %d\n", engine::Scenes::GetActiveSceneName().c_str(),
              engine::Time::frameCount);
  std::printf("ends on %s\n", endScreen.c_str());
  for (const std::string& line : audit) std::printf("%s\n", line.c_str());
  if (o.audit) std::printf("audit findings: %zu\n", audit.size());
  // Text still waiting counts as missed, so this has to precede the printed total.
  for (const TapAt* t : typing) miss(frames, "\"" + t->name + "\" was never selected to type into");
  if (!o.taps.empty() || !o.drags.empty() || !o.swaps.empty())
    std::printf("taps missed: %d\n", missed);
  // Missed taps and audit findings are only printed; the result turns 1 only when a file can't be
  // written.
  int rc = WriteScreenshot(o);
  engine::Graphics::frame();  // the frame counted is the one a screenshot holds
  if (!o.artNames.empty()) {
    ArtNames names;
    CollectSceneArt(names);
    std::ofstream out(o.artNames, std::ios::binary | std::ios::trunc);
    if (!(out << FormatArtNames(names))) {
      std::fprintf(stderr, "pelorin: cannot write %s\n", o.artNames.c_str());
      rc = 1;
    }
  }
  PrintPlaceholders();
  engine::Graphics::SetRenderEveryFrame(false);
  return rc;
}

int RunDesktop(const AppOptions& o, DesktopWindow& window) {
  engine::Graphics::SetRenderEveryFrame(true);
  engine::Graphics::SetFrameTarget(window.canvases());
  const double freq = double(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  SwapScript swaps(o.swaps);
  for (int n = 0; o.frames < 0 || n < o.frames; ++n) {
    // A closed window or an interrupt becomes an engine quit, and the check below leaves the loop
    // before another frame is stepped.
    if (!window.PumpEvents() || Interrupted()) engine::Engine::Quit();
    if (engine::Engine::QuitRequested()) break;
    uint64_t now = SDL_GetPerformanceCounter();
    for (const std::string& error : swaps.Queue(engine::Time::frameCount + 1))
      std::fprintf(stderr, "pelorin: frame %d: %s\n", n, error.c_str());
    // The step is the real time between the starts of two frames, so it includes the delay at the
    // end of the previous one.
    engine::Engine::Step(float(double(now - last) / freq));
    last = now;
    window.ShowFrame();
    double spent = double(SDL_GetPerformanceCounter() - now) / freq;
    // Read every frame: a scene may set its own rate.
    const double frameSeconds = DesktopFrameSeconds(engine::Application::targetFrameRate());
    // Sleeps off what is left of the frame, cut to whole milliseconds. At 60 frames a second with
    // 10 ms spent, 6.67 ms remain and 6 are asked for. A frame that overran doesn't sleep.
    if (spent < frameSeconds) SDL_Delay(uint32_t((frameSeconds - spent) * 1000));
  }
  engine::Engine::Quit();  // once: a closed window has quit already
  engine::Graphics::SetRenderEveryFrame(false);
  // The canvases come from the window, which goes away when RunApp returns, so graphics must let
  // go of them first.
  engine::Graphics::SetFrameTarget(nullptr);
  return WriteScreenshot(o);
}

int RunApp(const AppOptions& o) {
  CatchInterrupts();
  // Serves both --headless and the fallback when no window opens. The clock value of 0 is ignored,
  // as headless runs don't seed from it.
  auto headless = [&] {
    engine::Random::Seed(StartSeed(o, false, 0));
    return RunHeadless(o);
  };
  if (o.headless) return headless();
  std::string error;
  auto window =
      DesktopWindow::Open(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, error);
  if (!window) {
    std::fprintf(stderr, "pelorin: no display (%s); running headless\n", error.c_str());
    return headless();
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  engine::Random::Seed(StartSeed(
      o, true, uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
  std::string audioError;
  // Missing sound is reported but doesn't stop the run.
  if (auto audio = OpenSdlAudio(audioError))
    engine::Audio::SetBackend(std::move(audio));
  else
    std::fprintf(stderr, "pelorin: no sound (%s)\n", audioError.c_str());
  int rc = RunDesktop(o, *window);
  engine::Audio::SetBackend(nullptr);
  return rc;
}
