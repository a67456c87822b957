// The game started on each of its scenes and with runner arguments out of
// range: every registered scene starts and ends with its "scene" line, and
// an option the game cannot honour is refused with the option table.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int exitCode = -1;  // -1: the process did not exit by itself (a fault)
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The game with `args` and a fresh data directory.
GameRun RunGame(std::vector<std::string> args) {
  char tmpl[] = "/tmp/pelorin_starts_XXXXXX";
  EXPECT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  args.insert(args.begin(), {"--data-dir", dir});
  const std::string out = dir + "/out.txt", err = dir + "/err.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(PELORIN_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(97);
    execv(PELORIN_BINARY, argv.data());
    _exit(98);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  GameRun run;
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = Slurp(out);
  run.err = Slurp(err);
  fs::remove_all(dir);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(SceneStartsTest, EveryRegisteredSceneStartsAndEndsWithoutAFault) {
  const GameRun list = RunGame({"--list-scenes"});
  ASSERT_EQ(list.exitCode, 0);
  const std::vector<std::string> scenes = Lines(list.out);
  for (const char* known : {"Start", "Title", "Cage", "Stage", "StageSelect000", "StageMapOld",
                            "StageMapDifficult1", "AssetBundleLoad"})
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), known), scenes.end()) << known;
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    const GameRun run = RunGame({"--headless", "--frames", "30", "--scene", scene});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The scene line, then the placeholder lines and their count last.
    auto at = std::find_if(lines.rbegin(), lines.rend(),
                           [](const std::string& l) { return l.rfind("scene ", 0) == 0; });
    ASSERT_NE(at, lines.rend()) << run.out;
    EXPECT_NE(at->find(", frame 30"), std::string::npos) << *at;
    EXPECT_EQ(lines.back().rfind("placeholders drawn: ", 0), 0u) << lines.back();
  }
}

TEST(SceneStartsTest, RunnerArgumentsAreHonouredOrRefusedWithTheOptionTable) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string line;  // the last line out (exit 0) or a line of the error (exit 2)
  };
  const Case cases[] = {
      {"the old map on a fresh record",
       {"--scene", "StageMapOld"},
       0,
       "scene StageMapOld, frame 30"},
      {"the loading scene goes on to the title",
       {"--scene", "AssetBundleLoad"},
       0,
       "scene Title, frame 30"},
      {"the Normal world's last stage",
       {"--scene", "Stage", "--stage", "400"},
       0,
       "scene Stage, frame 30"},
      {"a stage past the Normal world",
       {"--scene", "Stage", "--stage", "500"},
       2,
       "pelorin: --stage needs a stage number from 1 to 400, not \"500\""},
      {"a scene that is not registered",
       {"--scene", "Nowhere"},
       2,
       "pelorin: there is no scene \"Nowhere\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--headless", "--frames", "30"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const GameRun run = RunGame(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.exitCode == 0) {
      const std::vector<std::string> lines = Lines(run.out);
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << run.out;
    } else {
      EXPECT_NE(run.err.find(c.line + "\n"), std::string::npos) << run.err;
      EXPECT_TRUE(run.out.empty());
    }
  }
  // The refused stage prints the option table, as other bad arguments do.
  const GameRun refused = RunGame({"--stage", "401"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("usage: pelorin"), std::string::npos);
  EXPECT_NE(refused.err.find("  --stage N"), std::string::npos);
}

}  // namespace
