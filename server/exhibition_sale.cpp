// The market's catalogue: the sets of decorations on sale now, the same for
// every registered player. The history calls are kept as logs.

#include "server/handlers.h"
#include "server/reply.h"

namespace server::handlers {

namespace {

struct Set {
  int id;
  const char *nameJp, *nameEn, *textJp, *textEn, *data;
  int coin, diamond, needVer, soonChange;
};

// clang-format off
constexpr Set kCatalogue[] = {
    {1, "花のガーデンセット", "Flower garden set", "花に囲まれた小さなお庭です。", "A little garden among flowers.", "40_1_1_0,41_2_1_0,42_1_2_1", 600, 0, 1, 0},
    {2, "噴水の広場セット", "Fountain square set", "噴水のある広場をまるごと。", "A whole square with its fountain.", "91_1_1_0,100_2_1_0,101_1_2_0,102_2_2_1", 1800, 0, 1, 0},
    {3, "星のきらめきセット", "Starlight set", "夜空のようにきらめく飾りです。", "Decorations that twinkle like the night sky.", "44_1_1_0,209_2_1_0,55_1_2_1", 0, 30, 1, 1},
};
// clang-format on

}  // namespace

Reply GetExhibitionSale(Call&) {
  nlohmann::json sets = nlohmann::json::array();
  for (const Set& s : kCatalogue)
    sets.push_back({{"id", s.id},
                    {"nameJp", s.nameJp},
                    {"nameEn", s.nameEn},
                    {"textJp", s.textJp},
                    {"textEn", s.textEn},
                    {"data", s.data},
                    {"coin", s.coin},
                    {"diamond", s.diamond},
                    {"needVer", s.needVer},
                    {"soonChange", s.soonChange}});
  return Json({{"exhibitionSale", sets}, {"status", true}, {"eof", true}});
}

}  // namespace server::handlers
