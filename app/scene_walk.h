#pragma once
// Test helper: the headless runs that walk every shipped scene and each
// dialog a tap opens, the game binary run once for one of them, and the one
// list of placeholders allowed to remain.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scene_walk {

struct SceneRun {
  const char* name;  // shown in the test's name
  std::vector<std::string> args;
  const char* skip = nullptr;  // why the run cannot be walked yet
  // The atlases only a skipped run asks for: the manifest cannot check them.
  std::vector<std::string> unwalkedAtlases = {};
};

// The bundles the build makes.
inline std::string BuiltBundles() {
  return PELORIN_BUILT_BUNDLES;
}

// The shipped scenes, the stages that together hold every cell kind, and
// the dialogs the runner reaches by tapping.
inline const std::vector<SceneRun>& Runs() {
  static const std::vector<SceneRun> runs = [] {
    std::vector<SceneRun> r = {
        {"Title", {"--scene", "Title"}},
        {"Cage", {"--scene", "Cage"}},
        {"StageSelect000", {"--scene", "StageSelect000", "--stars", "3,2,1,3,3,2,1,1,2,3"}},
        {"StageMap1", {"--scene", "StageMap1"}},
        {"StageMapDifficult1", {"--scene", "StageMapDifficult1"}},
        {"StageMapOld", {"--scene", "StageMapOld"}},
        {"ModeSelect", {"--scene", "ModeSelect"}},
        {"CreateStage", {"--scene", "CreateStage"}},
        {"CageSetting",
         {"--scene", "Cage", "--tap", "GearButton@30", "--tap", "SettingButton@90", "--frames",
          "150"}},
        {"CageNews",
         {"--scene", "Cage", "--tap", "GearButton@30", "--tap", "NewsButton@90", "--frames",
          "150"}},
        {"CageContact",
         {"--scene", "Cage", "--tap", "GearButton@30", "--tap", "ContactButton@90", "--frames",
          "150"}},
        // The collection wheel's spin on sale in the house's buy window.
        {"CageCollectionWheel",
         {"--scene", "Cage", "--record", "tutorial=21", "--tap", "btn_gacha@30", "--frames",
          "120"}},
        {"StageSelectReady", {"--scene", "StageSelect000", "--tap", "Icon@30", "--frames", "120"}},
        {"StageSelectRecords",
         {"--scene", "StageSelect000", "--tap", "RecordButton@30", "--frames", "120"}},
        {"StageSelectPlayerStages",
         {"--scene", "StageSelect000", "--tap", "UserStageButton@30", "--frames", "120"}},
        {"StageSelectLifeShop",
         {"--scene", "StageSelect000", "--tap", "LifePointBuyButton@30", "--frames", "120"}},
        {"StageSelectHard",
         {"--scene", "StageSelect000", "--tap", "DifficultWorldButton@30", "--frames", "120"}},
        {"ModeSelectRanking",
         {"--scene", "ModeSelect", "--tap", "RankingButton@30", "--frames", "120"}},
        {"StagePause",
         {"--scene", "Stage", "--stage", "1", "--tap", "PauseButton@30", "--frames", "90"}},
        // The pets of kinds other than 1 come from the built bundles.
        {"PetSample", {"--scene", "PetSample", "--bundles", BuiltBundles(), "--frames", "120"}},
        {"RouletteSample", {"--scene", "RouletteSample", "--seed", "7", "--frames", "60"}},
    };
    // Together these stages hold every cell code of the stage table.
    for (const char* stage : {"1", "173", "294", "308", "309", "314", "347", "370", "389", "396"})
      r.push_back({nullptr, {"--scene", "Stage", "--stage", stage}});
    return r;
  }();
  return runs;
}

inline std::string RunName(const SceneRun& run) {
  if (run.name) return run.name;
  return "Stage" + run.args.back();
}

// How a test names its run in messages.
inline void PrintTo(const SceneRun& run, std::ostream* os) {
  *os << RunName(run);
}

// A placeholder that stays, with why: a picture of a later part of the game.
struct Remaining {
  const char* name;
  const char* reason;
};
inline const std::vector<Remaining>& RemainingPlaceholders() {
  static const std::vector<Remaining> remaining = {
      {"frame_6_0",
       "StageMapOld started directly, without the old world chosen, shows its template icons, "
       "whose frame number 0 names no picture"},
  };
  return remaining;
}
inline const Remaining* FindRemaining(const std::string& name) {
  for (const Remaining& r : RemainingPlaceholders())
    if (name == r.name) return &r;
  return nullptr;
}

struct Outcome {
  int status = -1;  // as waitpid gives it
  std::string out;  // what the run printed
  bool ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs the game headless from a fresh data directory under `dir` with the
// run's arguments and `extra`.
inline Outcome RunGame(const SceneRun& run, const std::string& dir,
                       const std::vector<std::string>& extra = {}) {
  std::filesystem::create_directories(dir + "/data");
  const std::string outPath = dir + "/out.txt";
  std::vector<std::string> args{"--headless", "--data-dir", dir + "/data", "--frames", "60"};
  args.insert(args.end(), run.args.begin(), run.args.end());  // a later --frames wins
  args.insert(args.end(), extra.begin(), extra.end());
  std::fflush(nullptr);  // else the child writes out what this process has buffered
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(PELORIN_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!freopen(outPath.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(97);
    execv(PELORIN_BINARY, argv.data());
    _exit(98);
  }
  Outcome o;
  waitpid(pid, &o.status, 0);
  std::ifstream in(outPath);
  std::ostringstream s;
  s << in.rdbuf();
  o.out = s.str();
  return o;
}

}  // namespace scene_walk
