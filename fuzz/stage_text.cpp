// Stage tables and stage texts. The first byte chooses the reader: even, the
// stage table file; odd, a stage text from the editor.

#include "fuzz/fuzz_support.h"
#include "stages/stage_data.h"
#include "stages/stage_data_extra.h"
#include "stages/stage_text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::Start();
  const std::string text = fuzz::Text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    const std::vector<std::string> table = StageDataExtra::Parse(text);
    for (int stage = 0; stage < StageData::StageCount(table) && stage < 64; ++stage)
      (void)StageData::Field(table, stage, StageData::DataOffset::Blocks);
  } else {
    if (auto checked = CheckStageText(text)) StageData::SetTryStageData(checked->text);
    StageData::SetTryStageData(text);
    StageData::SetCreateStageData(text);
  }
  StageData::ResetState();
  StageDataExtra::ResetState();
  return 0;
}
