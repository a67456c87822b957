#pragma once
// The normal stage table, shipped as the asset "StageDataExtra": the text
// file assets/stages/StageDataExtra.txt, one stage a line, its 17 fields
// separated by commas (no field holds a comma). Lines that are empty or start
// with "#" are skipped.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StageDataExtra {
 public:
  // The resource "StageDataExtra" (assets/stages/StageDataExtra.txt).
  static constexpr const char* kAssetPath = "stages/StageDataExtra";

  // Loads the asset on first use; tries again while it is missing.
  static StageDataExtra* Instance();
  // The table of Instance(); empty when the asset is missing.
  static const std::vector<std::string>& stageData();

  // The flat table of a stage file. A line with fewer than 17 fields gives
  // the default record, so the stages after it keep their places.
  static std::vector<std::string> Parse(std::string_view text);

  static void ResetState();

  // The table to change in place (tests): this instance's own copy from then
  // on, the parsed table shared by later loads staying as read.
  std::vector<std::string>& EditStageData();

 private:
  using Table = std::shared_ptr<const std::vector<std::string>>;
  static std::unique_ptr<StageDataExtra> instance;
  // Shared with the parse of the shipped file until edited.
  Table shared_;
  std::unique_ptr<std::vector<std::string>> own_;
  const std::vector<std::string>& table() const;
};
