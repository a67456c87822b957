/*
 * Tests the desktop window against a private X server, its layout arithmetic without any display,
 * and the headless run when no display is set. The window fixture starts the server, points SDL at
 * it through the environment and forces the software renderer, so pixels can be read back and
 * compared. Tests feed events straight to the window's Handle, then run a frame to let the engine
 * see them. The environment must be in place before a window is opened.
 */
#include "app/desktop_window.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/demo_scene.h"
#include "app/runner.h"
#include "app/sdl_audio.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "testing/engine_fixture.h"

namespace {

// An Xvfb server of this test's own, on the display it picks.
class Xvfb {
 public:
  // Returns the first executable match along PATH, or an empty string, which makes the fixture
  // skip its tests.
  static std::string Find() {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');)
      if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return dir + "/Xvfb";
    return "";
  }

  // Lets the server choose a free display and report it through a pipe: "-displayfd" makes it
  // write the number and a newline once it is ready. The answer "7" becomes ":7". A failed fork, a
  // failed exec or a silent server leaves the number empty and gives false.
  bool Start(const std::string& binary) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      // Dies with the test, and holds none of its output: a test that ends
      // abruptly must not leave a server keeping the test runner waiting.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        for (int fd : {0, 1, 2}) dup2(devnull, fd);
        if (devnull > 2) close(devnull);
      }
      std::string fd = std::to_string(fds[1]);
      execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24",
            "-nolisten", "tcp", static_cast<char*>(nullptr));
      // Leaves without running the exit handlers copied from the test process.
      _exit(127);
    }
    // The parent must drop its write end, or a server that dies early would never show as end of
    // file and the loop would wait for the timeout.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char ch;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (number.empty()) return false;
    display = ":" + number;
    return true;
  }

  ~Xvfb() {
    // kill with -1 would signal every process the user may reach, so a server that never started
    // must be left out.
    if (pid_ > 0) {
      // The wait after the signal reaps the child, so no zombie outlives the test.
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  std::string display;

 private:
  pid_t pid_ = -1;
};

class DesktopWindowTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string binary = Xvfb::Find();
    // The skip leaves SetUp at once, and the test body does not run.
    if (binary.empty()) GTEST_SKIP() << "Xvfb is missing: the desktop window is not tested here";
    ASSERT_TRUE(xvfb.Start(binary)) << "Xvfb did not start";
    setenv("DISPLAY", xvfb.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
    // SDL's own software renderer, with no GL behind the window surface:
    // Mesa's software GL driver leaks at unload, where LeakSanitizer can no
    // longer name it. The picture is the same.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }

  // Pushes a mouse event at a window pixel.
  void Mouse(uint32_t type, int x, int y) {
    // SDL_Event is a union: motion and button events keep their coordinates in different members,
    // so each kind fills its own.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window->windowId();
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = window->windowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    // Bypasses SDL's queue, so the engine has the input before the next Frame.
    window->Handle(e);
  }

  // One turn of the app: events, then the engine's step, then the picture. Input given before the
  // call therefore shows in the same frame. A failed ASSERT here ends only this helper, not the
  // calling test.
  void Frame() {
    ASSERT_TRUE(window->PumpEvents());
    Step();
    window->ShowFrame();
  }

  // Declared before the window so that it is destroyed after it: the window must close while its X
  // server still runs.
  Xvfb xvfb;
  std::unique_ptr<DesktopWindow> window;
};

TEST_F(DesktopWindowTest, OpensDrawsTheSceneAndAnswersClicks) {
  std::string error;
  window = DesktopWindow::Open(450, 800, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_EQ(engine::Screen::width, 450);
  EXPECT_EQ(engine::Screen::height, 800);
  RegisterEngineDemoScene();
  engine::Scenes::LoadScene("EngineDemo");
  Frame();

  // Where the button is in the window.
  auto* button = engine::GameObject::Find("button");
  ASSERT_NE(button, nullptr);
  auto* ui = engine::GameObject::Find("UI Camera")->GetComponent<engine::Camera>();
  engine::Vector3 s = ui->WorldToScreenPoint(button->transform().position());
  // Turns the screen point into a window pixel by flipping y. Adding it unscaled is right only
  // because a 450 x 800 window has scale 1.
  int wx = window->layout().x + int(s.x),
      wy = window->layout().y + window->layout().height - int(s.y);

  engine::Image shown = window->ReadWindow();
  ASSERT_EQ(shown.width(), 450);
  EXPECT_EQ(shown.at(wx, wy), engine::ToPixel(DemoButton::kIdle));

  Mouse(SDL_MOUSEMOTION, wx, wy);
  Mouse(SDL_MOUSEBUTTONDOWN, wx, wy);
  Frame();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  // Near rather than equal: the pixel was cut to whole numbers and is mapped back at its centre.
  EXPECT_NEAR(engine::Input::GetTouch(0).position.x, s.x, 1);
  EXPECT_NEAR(engine::Input::GetTouch(0).position.y, s.y, 1);
  EXPECT_EQ(button->GetComponent<DemoButton>()->clicks, 1);
  // The button's Update ran in the step before drawing, so one frame holds both the click and the
  // new colour.
  EXPECT_EQ(window->ReadWindow().at(wx, wy), engine::ToPixel(DemoButton::kPressed));
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/Demo/tap"));

  Mouse(SDL_MOUSEBUTTONUP, wx, wy);
  Frame();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  window->Handle(key);
  Frame();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));  // the back key
}

// The fixture's software renderer stands for a machine without a graphics
// card: the frame drawn in memory is what the window shows, and one line
// says why.
TEST_F(DesktopWindowTest, WithoutAnAcceleratedRendererTheWindowShowsTheCpuFrameAndSaysSoOnce) {
  std::string error;
  window = DesktopWindow::Open(450, 800, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_EQ(window->canvases(), nullptr);
  RegisterEngineDemoScene();
  engine::Scenes::LoadScene("EngineDemo");
  AppOptions o;
  o.frames = 3;
  RunDesktop(o, *window);
  int said = 0;
  for (const engine::LogLine& line : engine::log::Captured())
    if (line.text.find("no accelerated renderer") != std::string::npos) ++said;
  // The warning belongs to opening the window; three frames must not repeat it.
  EXPECT_EQ(said, 1);
  // Whole pictures can be compared because the window has the frame's own size, with no bars and
  // no scaling.
  EXPECT_EQ(window->ReadWindow().pixels(), engine::Graphics::frame().pixels());
}

// Counts the app's pause and quit notifications.
class PauseRecorder : public engine::Behaviour {
 public:
  // Kept in order of arrival, so the test checks the sequence as well as the counts.
  std::vector<std::string> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(DesktopWindowTest, MinimisePausesRestoreResumesAndCloseQuitsAfterAPause) {
  std::string error;
  window = DesktopWindow::Open(450, 800, error);
  ASSERT_NE(window, nullptr) << error;
  auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
  auto windowEvent = [&](uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window->windowId();
    e.window.event = what;
    window->Handle(e);
  };
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(engine::Engine::IsPaused());
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);  // paused already: no second pause
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(engine::Engine::IsPaused());
  windowEvent(SDL_WINDOWEVENT_CLOSE);
  // Nothing need be waiting in the queue: the close handled above is remembered.
  EXPECT_FALSE(window->PumpEvents());
  AppOptions o;
  o.frames = 1;
  RunDesktop(o, *window);
  // The second minimise adds nothing, the close brings the second pause, and RunDesktop on the
  // closed window brings the quit.
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
}

TEST_F(DesktopWindowTest, SdlShutsDownFullyOnceTheWindowAndTheSoundClose) {
  // The dummy driver lets the sound open on a machine without an audio device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  window = DesktopWindow::Open(450, 800, error);
  ASSERT_NE(window, nullptr) << error;
  auto audio = OpenSdlAudio(error);
  ASSERT_NE(audio, nullptr) << error;
  SDL_SetHint("PELORIN_PROBE", "set");  // SDL_Quit clears hints; stopping subsystems does not

  window.reset();  // the sound still plays on
  // Video stops with the window while audio stays up, and the surviving hint shows that SDL_Quit
  // has not run yet.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_STREQ(SDL_GetHint("PELORIN_PROBE"), "set");
  audio.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
  // The hint is gone, so the last user to close did call SDL_Quit.
  EXPECT_EQ(SDL_GetHint("PELORIN_PROBE"), nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

// Needs no display, as the functions under test are static and only calculate.
TEST(FrameLayout, LetterboxesTheFrameAndMapsWindowPixels) {
  struct Case {
    int w, h;
    FrameLayout expected;
  };
  const Case cases[] = {
      {450, 800, {0, 0, 450, 800}},
      {900, 800, {225, 0, 450, 800}},   // bars at the sides
      {450, 1000, {0, 100, 450, 800}},  // bars at the top and bottom
      {0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    FrameLayout l = DesktopWindow::Fit(c.w, c.h);
    EXPECT_EQ(l.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(l.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(l.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(l.height, c.expected.height) << c.w << "x" << c.h;
  }
  FrameLayout l = DesktopWindow::Fit(900, 800);
  auto p = DesktopWindow::WindowToScreen(l, 225, 799);  // bottom-left pixel of the frame
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ(p->x, 0.5f);
  EXPECT_FLOAT_EQ(p->y, 0.5f);
  p = DesktopWindow::WindowToScreen(l, 674, 0);  // top-right
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ(p->x, 449.5f);
  EXPECT_FLOAT_EQ(p->y, 799.5f);
  EXPECT_FALSE(DesktopWindow::WindowToScreen(l, 100, 400).has_value());  // a bar
  // The frame covers x 225 to 674, so 675 is the first pixel of the right bar.
  EXPECT_FALSE(DesktopWindow::WindowToScreen(l, 675, 400).has_value());
}

TEST(DesktopLayoutTest, ALargeWindowDrawsLargerButKeepsTheGamesCoordinates) {
  FrameLayout l = DesktopWindow::Fit(1080, 1920);
  EXPECT_EQ(l.width, 1080);
  EXPECT_FLOAT_EQ(DesktopWindow::FrameScale(l), 2.4f);
  auto p = DesktopWindow::WindowToScreen(l, 0, 1919);  // bottom-left pixel
  // One window pixel is 1 / 2.4 of a screen pixel here, so its centre lies 0.5 / 2.4, about 0.21,
  // from the edge.
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 0.5f / 2.4f, 1e-4);
  EXPECT_NEAR(p->y, 0.5f / 2.4f, 1e-4);
  p = DesktopWindow::WindowToScreen(l, 1079, 0);  // top-right
  ASSERT_TRUE(p.has_value());
  // The tolerance is wider than at the bottom-left because floats near 800 lie about 0.00006
  // apart.
  EXPECT_NEAR(p->x, 450 - 0.5f / 2.4f, 1e-3);
  EXPECT_NEAR(p->y, 800 - 0.5f / 2.4f, 1e-3);
  p = DesktopWindow::WindowToScreen(l, 540, 960);  // the middle
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 225, 0.5f);
  EXPECT_NEAR(p->y, 400, 0.5f);
}

// Derives from the engine fixture directly, so it runs without Xvfb.
class NoDisplayTest : public testkit::EngineTest {};

TEST_F(NoDisplayTest, RunsHeadlessWithoutADisplayAndWritesTheScreenshot) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Must be unset too: a named driver would make Open skip the display check.
  unsetenv("SDL_VIDEODRIVER");
  std::string error;
  EXPECT_EQ(DesktopWindow::Open(450, 800, error), nullptr);
  EXPECT_EQ(error, "DISPLAY is not set");

  RegisterEngineDemoScene();
  engine::Scenes::LoadScene("EngineDemo");
  AppOptions o;
  o.frames = 3;
  // The process id keeps test processes running side by side from sharing a file.
  o.screenshot = (std::filesystem::temp_directory_path() /
                  ("pelorin_shot_" + std::to_string(getpid()) + ".png"))
                     .string();
  EXPECT_EQ(RunApp(o), 0);
  EXPECT_EQ(engine::Time::frameCount, 3);
  auto png = engine::LoadPng(o.screenshot);
  // Removed before the assertion, so a picture that fails to load leaves no file behind.
  std::filesystem::remove(o.screenshot);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->pixels(), engine::Graphics::frame().pixels());
  // The red box lies over the blue one where they overlap.
  auto* cam = engine::Camera::main();
  engine::Vector3 overlap = cam->WorldToScreenPoint({-0.4f, 1.5f, 0});
  // The PNG counts rows from the top and the screen from the bottom, so row 799 is screen y 0. Red
  // wins by its sorting order, 2 against 1.
  EXPECT_EQ(png->at(int(overlap.x), 799 - int(overlap.y)), (engine::Pixel{220, 50, 50, 255}));
}

}  // namespace
