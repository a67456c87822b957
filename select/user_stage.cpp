#include "select/user_stage.h"

#include "select/stage_select_manager.h"

namespace {

// The stage text without line breaks, "+" and double quotes, split on ",".
std::vector<std::string> SplitStageText(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == '\n' || ch == '\r' || ch == '+' || ch == '"') continue;
    if (ch == ',')
      parts.emplace_back();
    else
      parts.back() += ch;
  }
  return parts;
}

}  // namespace

void UserStage::Init() {
  stagedata = SplitStageText(data);
  if (producerNameLabel) producerNameLabel->set_text(userName);
}

std::string UserStage::Get(int offset) const {
  if (offset < 0 || size_t(offset) >= stagedata.size()) return {};
  return stagedata[size_t(offset)];
}

void UserStage::Play() {
  if (stageSelectManager) stageSelectManager->OpenReadyWindow(nullptr, this);
}

void UserStage::OnCloned(const engine::CloneMap& map) {
  producerNameLabel = map.Map(producerNameLabel);
}

const engine::MethodTable* UserStage::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Play", &UserStage::Play)});
  return &table;
}
