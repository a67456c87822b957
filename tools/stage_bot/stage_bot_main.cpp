// stage_bot: plays stages of the Normal world in the scene "Stage" with the
// board bot and writes one line per game, then a summary: the games that did
// not end, the pairs whose fast-forward game differs from normal speed, and
// the wins by band of 50 stages. Exits 1 when a game did not end or a pair
// differs.
//
//   stage_bot --stages 1-400 --seeds 1,2,3 --speed both
//   stage_bot --stages 1-400 --every 20 --seeds 1 --speed both   (the CI sample)

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stages/stage_data.h"
#include "tools/stage_bot/stage_game.h"

namespace {

struct Options {
  int first = 1, last = 400, every = 1;
  std::vector<uint64_t> seeds{1};
  bool normal = true, fast = true;
  int maxFrames = StageGameSpec{}.maxFrames;
};

const char* kUsage =
    "usage: stage_bot [--stages A-B] [--every N] [--seeds S,S,...] "
    "[--speed normal|fast|both] [--max-frames F]\n";

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (arg == "--stages") {
      const size_t dash = value.find('-');
      o.first = std::atoi(value.substr(0, dash).c_str());
      o.last = dash == std::string::npos ? o.first : std::atoi(value.substr(dash + 1).c_str());
    } else if (arg == "--every") {
      o.every = std::atoi(value.c_str());
    } else if (arg == "--seeds") {
      o.seeds.clear();
      for (size_t at = 0; at <= value.size();) {
        const size_t comma = value.find(',', at);
        const std::string one = value.substr(at, comma - at);
        if (!one.empty()) o.seeds.push_back(std::strtoull(one.c_str(), nullptr, 10));
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
    } else if (arg == "--speed") {
      o.normal = value == "normal" || value == "both";
      o.fast = value == "fast" || value == "both";
      if (!o.normal && !o.fast) return std::nullopt;
    } else if (arg == "--max-frames") {
      o.maxFrames = std::atoi(value.c_str());
    } else {
      return std::nullopt;
    }
  }
  if (o.first < 1 || o.last < o.first || o.every < 1 || o.seeds.empty() || o.maxFrames < 1)
    return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> o = Parse(argc, argv);
  if (!o) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  PrepareStageGames();
  const int total = StageData::stageTotal();
  if (o->last > total) {
    std::fprintf(stderr, "stage_bot: the Normal world has %d stages\n", total);
    return 2;
  }
  int games = 0, notEnded = 0, differ = 0;
  struct Band {
    int games = 0, wins = 0;
  };
  std::map<int, Band> bands;  // by the band's first stage
  for (int stage = o->first; stage <= o->last; stage += o->every) {
    for (uint64_t seed : o->seeds) {
      std::optional<StageGame> normal, fast;
      for (bool ff : {false, true}) {
        if (ff ? !o->fast : !o->normal) continue;
        StageGame g = PlayStage({stage, seed, ff, o->maxFrames});
        std::printf("%s\n", FormatGame(g).c_str());
        std::fflush(stdout);
        ++games;
        if (!g.ended) ++notEnded;
        // The table counts each game once: at normal speed when both are played.
        if (!ff || !o->normal) {
          Band& band = bands[(stage - 1) / 50 * 50 + 1];
          band.games += 1;
          band.wins += g.outcome == "clear";
        }
        (ff ? fast : normal) = std::move(g);
      }
      if (normal && fast && !SameGame(*normal, *fast)) {
        ++differ;
        if (std::getenv("STAGE_BOT_DRAGS"))
          for (const StageGame* g : {&*normal, &*fast}) {
            std::printf("  %s:", g->spec.fastForward ? "fast" : "normal");
            for (size_t i = 0; i < g->drags.size(); ++i)
              std::printf(" %s@%d", g->drags[i].c_str(),
                          i < g->dragFrames.size() ? g->dragFrames[i] : -1);
            std::printf("\n");
          }
        std::printf("stage %d seed %llu: fast-forward differs from normal speed\n", stage,
                    static_cast<unsigned long long>(seed));
      }
    }
  }
  std::printf("games %d, not ended %d, fast-forward differences %d\n", games, notEnded, differ);
  std::printf("stages    games  wins\n");
  for (const auto& [from, band] : bands)
    std::printf("%3d-%-3d  %6d  %4d (%d%%)\n", from, from + 49, band.games, band.wins,
                band.games ? band.wins * 100 / band.games : 0);
  return notEnded == 0 && differ == 0 ? 0 : 1;
}
