// pelorin: the game. Opens the desktop window; --headless runs fixed steps
// without one.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/bundle_host.h"
#include "app/first_scene.h"
#include "app/game_scenes.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/start_pets.h"
#include "app/start_record.h"
#include "app/start_stars.h"
#include "engine/core/engine.h"
#include "framework/java_stand_ins.h"
#include "net/reply_files.h"
#include "platform/data_dir.h"
#include "select/ready_window.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/game_databases.h"

// Mistakes on the command line exit with 2, and failures of the data directory, the bundle host or
// the record exit with 1. After that the exit code is whatever RunApp returns.
int main(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "pelorin: %s\n%s", error.c_str(), HelpText().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  // Comes before the checks of the data directory and databases below. The last argument 1
  // overwrites a value already in the environment, so --data-dir wins over it.
  if (!options->dataDir.empty()) setenv("PELORIN_DATA_DIR", options->dataDir.c_str(), 1);
  // Nothing could be saved: the data directory or the record's file.
  std::optional<std::string> problem = platform::DataDirProblem();
  // A later check runs only while no problem has been found, so the first one is reported.
  if (!problem) problem = GameDatabases::UserDatabaseProblem();
  if (!problem) problem = GameDatabases::MasterCopyProblem();
  if (problem) {
    std::fprintf(stderr, "pelorin: %s\n", problem->c_str());
    return 1;
  }
  JavaStandIns::Install();  // the desktop answers the phone's Java side
  for (const std::string& app : options->installed)
    JavaStandIns::Device().installedApplications.insert(app);
  if (!options->replies.empty()) net::SetTransport(net::ReplyFiles(options->replies));
  // Lives at main's own scope so that it outlasts RunApp and the engine's reset.
  BundleHost bundleHost;
  if (!options->bundles.empty() && !bundleHost.Start(options->bundles)) {
    std::fprintf(stderr, "pelorin: %s\n", bundleHost.error().c_str());
    return 1;
  }
  // The listing and the check of --scene below both ask for registered names, so registration has
  // to precede them.
  RegisterGameStart();
  if (options->listScenes) {
    for (const std::string& name : engine::Scenes::RegisteredNames())
      std::printf("%s\n", name.c_str());
    return 0;
  }
  if (!engine::Scenes::IsRegistered(options->scene)) {
    std::fprintf(stderr, "pelorin: there is no scene \"%s\"\n", options->scene.c_str());
    return 2;
  }
  // Checked before anything is written, so a bad --stage or --stars leaves the record as it was.
  if (auto wrong = StagesOutOfRange(*options, StageData::stageTotal())) {
    std::fprintf(stderr, "pelorin: %s\n%s", wrong->c_str(), HelpText().c_str());
    return 2;
  }
  if (options->stage) {
    WorldManager::worldMode = WorldManager::Mode::Normal;
    WorldManager::SetStageNumber(*options->stage);
    ReadyWindow::SameStage() = *options->stage;
    ReadyWindow::PlayOnFirstFrame() = true;  // the stage starts without its window
  }
  // The start state is written before the first scene loads. --record goes last, so its value
  // stands if an earlier step wrote the same field.
  if (!options->stars.empty() && !WriteStartStars(options->stars)) {
    std::fprintf(stderr, "pelorin: the stars could not be written to the player's record\n");
    return 1;
  }
  if (!options->pets.empty() && !WriteStartPets(options->pets)) {
    std::fprintf(stderr, "pelorin: the pets could not be written to the player's record\n");
    return 1;
  }
  if (!options->record.empty() && !WriteStartRecord(options->record)) {
    std::fprintf(stderr, "pelorin: the record could not be written\n");
    return 1;
  }
  LoadFirstScene(options->scene);
  const int rc = RunApp(*options);
  // Requests still out at the end hold routines; the reset frees them.
  engine::Engine::Reset();
  return rc;
}
