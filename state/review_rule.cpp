/*
 * Decides from the stored settings whether a count asks for a review, and opens the prompt. Apply
 * calls Check, which reads the kind's settings afresh and asks Due. Nothing records that a prompt
 * was shown, so the same n is due again on a repeated call.
 */
#include "state/review_rule.h"

#include <cstdlib>

#include "state/diamond_shop_prefs.h"
#include "state/record_links.h"

namespace review_rule {

namespace {

struct Settings {
  bool enabled;
  int first, laterNext, noNext;
  bool lastNo;
  std::string url, titleJP, titleEN;
};

Settings Read(Kind kind) {
  if (kind == Kind::Harvest)
    return {DiamondShopPrefs::ReviewHarvest(),        DiamondShopPrefs::ReviewHarvestNum(),
            DiamondShopPrefs::ReviewHarvestNext(),    DiamondShopPrefs::ReviewHarvestNoNext(),
            DiamondShopPrefs::ReviewHarvestNo(),      DiamondShopPrefs::ReviewHarvestURL(),
            DiamondShopPrefs::ReviewHarvestTitleJP(), DiamondShopPrefs::ReviewHarvestTitleEN()};
  return {DiamondShopPrefs::ReviewLevel(),        DiamondShopPrefs::ReviewLevelNum(),
          DiamondShopPrefs::ReviewLevelNext(),    DiamondShopPrefs::ReviewLevelNoNext(),
          DiamondShopPrefs::ReviewLevelNo(),      DiamondShopPrefs::ReviewLevelURL(),
          DiamondShopPrefs::ReviewLevelTitleJP(), DiamondShopPrefs::ReviewLevelTitleEN()};
}

}  // namespace

bool Due(int64_t n, int64_t first, int64_t step) {
  const int64_t d = n - first;
  step = std::llabs(step);
  // The zero test must stand before the remainder, which would otherwise divide by zero. With
  // first 10 and step 5, n = 20 gives d = 10 and is due; n = 5 gives d = -5 and is not.
  return d == 0 || (d > 0 && step != 0 && d % step == 0);
}

std::optional<Prompt> Check(Kind kind, int64_t n, bool japanese) {
  const Settings s = Read(kind);
  if (!s.enabled) return std::nullopt;
  if (!Due(n, s.first, s.lastNo ? s.noNext : s.laterNext)) return std::nullopt;
  return Prompt{s.url, japanese ? s.titleJP : s.titleEN, kind == Kind::Harvest};
}

bool Apply(Kind kind, int64_t n, bool japanese) {
  std::optional<Prompt> prompt = Check(kind, n, japanese);
  if (!prompt) return false;
  // Calling an empty std::function throws, hence the test.
  if (auto& open = record_links::Hooks().openReviewWindow)
    open(prompt->url, prompt->message, prompt->harvest);
  return true;
}

}  // namespace review_rule
