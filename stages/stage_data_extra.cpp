/*
 * Loads the shipped stage text, parses it into one flat table and hands that table out by
 * reference. The instance is made on demand and dropped by ResetState, while the parsed table
 * outlives it in a cache. Edits go to a private copy that hides the shared one.
 */
#include "stages/stage_data_extra.h"

#include "engine/core/content_cache.h"
#include "engine/core/engine.h"
#include "framework/debug.h"
#include "framework/resources.h"
#include "framework/text_asset.h"
#include "stages/stage_data.h"

std::unique_ptr<StageDataExtra> StageDataExtra::instance;

namespace {
constexpr std::string_view kNoStageData = "ステージデータがありません！";
const std::vector<std::string> kEmpty;

[[maybe_unused]] const bool kReset = (engine::Engine::OnReset(&StageDataExtra::ResetState), true);

}  // namespace

void StageDataExtra::ResetState() {
  instance.reset();
}

std::vector<std::string> StageDataExtra::Parse(std::string_view text) {
  std::vector<std::string> table;
  size_t start = 0;
  int lineNo = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // After a last line without a newline this passes the end of the text, which ends the loop.
    start = end + 1;
    // Counted before lines are skipped, so a warning names the line as an editor shows it.
    ++lineNo;
    // Done before the empty test, so a blank line ending in CR LF is skipped too.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> fields = StageData::SplitFields(line);
    if (static_cast<int>(fields.size()) < StageData::kTotal) {
      Debug::LogWarning("StageDataExtra line " + std::to_string(lineNo) +
                        " has too few fields; the default stage is used");
      fields = StageData::DefaultRecord();
    }
    // Copies exactly 17 fields; one extra would shift every later stage in the flat table.
    table.insert(table.end(), fields.begin(), fields.begin() + StageData::kTotal);
  }
  return table;
}

StageDataExtra* StageDataExtra::Instance() {
  if (!instance) {
    if (TextAsset* asset = Resources::Load<TextAsset>(kAssetPath)) {
      // Each stage's scene asks again after a reset: the table is parsed once.
      static engine::ContentCache<Table> parsed;
      instance = std::make_unique<StageDataExtra>();
      instance->shared_ = parsed.Get(asset->bytes(), [](std::string_view bytes) {
        return std::make_shared<const std::vector<std::string>>(Parse(bytes));
      });
      Resources::UnloadAsset(asset);
    }
  }
  // Logged on each call while the asset is missing or holds no stage, not just the first time.
  if (!instance || instance->table().empty()) Debug::LogError(kNoStageData);
  return instance.get();
}

const std::vector<std::string>& StageDataExtra::stageData() {
  StageDataExtra* asset = Instance();
  return asset ? asset->table() : kEmpty;
}

const std::vector<std::string>& StageDataExtra::table() const {
  // The edited copy comes first, then the shared parse, then a static empty table, so the
  // reference is valid in each case.
  return own_ ? *own_ : shared_ ? *shared_ : kEmpty;
}

std::vector<std::string>& StageDataExtra::EditStageData() {
  // Copies on the first edit only; later calls keep adding to the same copy.
  if (!own_) own_ = std::make_unique<std::vector<std::string>>(table());
  return *own_;
}
