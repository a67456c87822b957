// Every shipped scene, each stage cell kind and each dialog a tap opens,
// run headless: none draws a placeholder (a sprite without a picture),
// beyond the few listed as remaining with their reason.

#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>

#include "app/scene_walk.h"

namespace {

namespace fs = std::filesystem;
using scene_walk::SceneRun;

class ScenePlaceholders : public ::testing::TestWithParam<SceneRun> {};

TEST_P(ScenePlaceholders, NoneIsDrawn) {
  const SceneRun& run = GetParam();
  if (run.skip) GTEST_SKIP() << run.skip;
  const std::string dir = (fs::temp_directory_path() / ("pelorin_walk_" + std::to_string(getpid()) +
                                                        "_" + scene_walk::RunName(run)))
                              .string();
  fs::remove_all(dir);
  const scene_walk::Outcome o = scene_walk::RunGame(run, dir);
  fs::remove_all(dir);
  ASSERT_TRUE(o.ok()) << "exit status " << o.status << "\n" << o.out;

  // The last line holds the count; the lines before it name each placeholder.
  std::string body = o.out;
  while (!body.empty() && body.back() == '\n') body.pop_back();
  const std::string last = body.substr(body.rfind('\n') + 1);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(last, m, std::regex(R"(placeholders drawn: (\d+))"))) << o.out;
  int allowed = 0;
  std::string unexpected;
  const std::regex named(R"re(placeholder "([^"]*)" drawn (\d+) times)re");
  for (std::sregex_iterator it(o.out.begin(), o.out.end(), named), end; it != end; ++it) {
    const std::string name = (*it)[1];
    if (scene_walk::FindRemaining(name))
      allowed += std::stoi((*it)[2]);
    else
      unexpected += " " + name;
  }
  EXPECT_EQ(unexpected, "") << "without a picture in " << scene_walk::RunName(run);
  EXPECT_EQ(std::stoi(m[1]), allowed) << o.out;
}

INSTANTIATE_TEST_SUITE_P(, ScenePlaceholders, ::testing::ValuesIn(scene_walk::Runs()),
                         [](const auto& info) { return scene_walk::RunName(info.param); });

}  // namespace
