#pragma once
// One row of the user-made stages list: the maker's name, a small preview of
// the board's nine inner rows, and a play button that opens the map screen's
// ready panel for this stage.
//
//   row->data = text; row->userName = "maker"; row->id = 12;
//   row->Init();                                    // split, name, preview
//   row->Get(int(UserStage::DataOffset::TouchTotal));  // "20"

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "stages/stage_data.h"

class CreateBlock;
class StageSelectManager;

class UserStage : public engine::Behaviour {
 public:
  // The fields of the stage text, in the order of the stage record.
  using DataOffset = StageData::DataOffset;

  engine::Ref<engine::ui::Label> producerNameLabel;
  engine::Ref<CreateBlock> blockBase;  // the template preview cell
  std::vector<std::string> stagedata;  // the fields of `data`, split
  std::string data;                    // the stage text
  std::string userName;
  int id = 0;
  float blockOffsetX = 17;
  float blockOffsetY = 17;
  engine::Ref<StageSelectManager> stageSelectManager;

  // Splits `data` into `stagedata`, shows the maker's name and builds the
  // preview of rows 1 to 9 from copies of `blockBase` (none without it).
  void Init();
  // The field at `offset`; empty when the text has no such field.
  std::string Get(int offset) const;
  // The play button: the map screen's ready panel for this stage.
  void Play();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
