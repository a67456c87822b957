// pelorin: the game. --headless runs fixed steps without a window.

#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/image.h"
#include "state/game_databases.h"

namespace {

void RegisterPlaceholderScenes() {
  // The first scene; the app shell replaces it with the real start-up.
  if (!engine::Scenes::IsRegistered("Start"))
    engine::Scenes::Register("Start", [] {
      engine::GameObject::Create("Start");
      GameDatabases::Create();
    });
}

int RunHeadless(const AppOptions& o) {
  int frames = o.frames < 0 ? 60 : o.frames;
  engine::Engine::StepFrames(frames, engine::Engine::kFixedStep);
  std::printf("scene %s, frame %d\n", engine::Scenes::GetActiveSceneName().c_str(),
              engine::Time::frameCount);
  if (!o.screenshot.empty()) {
    if (engine::Graphics::frame().empty()) engine::Graphics::Render();
    if (!engine::WritePng(engine::Graphics::frame(), o.screenshot)) {
      std::fprintf(stderr, "pelorin: cannot write %s\n", o.screenshot.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "pelorin: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: pelorin [--headless] [--frames N] [--data-dir DIR] [--seed S] "
                 "[--scene NAME] [--screenshot FILE]\n");
    return 2;
  }
  if (!options->dataDir.empty()) setenv("PELORIN_DATA_DIR", options->dataDir.c_str(), 1);
  if (options->seed) engine::Random::Seed(*options->seed);
  RegisterPlaceholderScenes();
  if (!engine::Scenes::IsRegistered(options->scene)) {
    std::fprintf(stderr, "pelorin: there is no scene \"%s\"\n", options->scene.c_str());
    return 2;
  }
  engine::Scenes::LoadScene(options->scene);
  return RunHeadless(*options);
}
