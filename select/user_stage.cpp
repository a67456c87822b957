/*
 * Turns a posted stage's text into a list row with a small picture of its board. The row is a copy
 * of a template, so OnCloned first points its references at its own children; the creator then
 * fills in the data and calls Init, which splits the text and copies the preview cell once per
 * board square. Get serves single fields from that split, so it has nothing to return before Init.
 * A tap on the play button reaches Play by name.
 */
#include "select/user_stage.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "select/create_block.h"
#include "select/stage_select_manager.h"
#include "shell/touch_message.h"

namespace {

// The board rows a preview shows: the walls above and below are left out.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 9;
constexpr int kColumns = 9;
constexpr int kPlainColours = 5;

// The stage text without line breaks, "+" and double quotes, split on ",".
std::vector<std::string> SplitStageText(const std::string& text) {
  // Starts with one empty field, so an empty text gives one field and a trailing comma adds an
  // empty last one. Dropping "+" joins the board's quoted rows into a single field.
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
  if (!blockBase) return;
  CreateBlock* base = blockBase.get();
  engine::Transform& t = base->transform();
  const engine::Vector3 at = t.localPosition();
  // Decoded to code points because one cell may be a multi-byte character; indexing the bytes
  // would shift the cells after it.
  const std::u32string board = engine::utf8::Decode(Get(int(DataOffset::Blocks)));
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      CreateBlock* cell = engine::Instantiate(base, t.parent());
      cell->transform().set_localPosition({at.x + blockOffsetX * float(column),
                                           at.y - blockOffsetY * float(row - kFirstRow), at.z});
      cell->transform().set_localScale(t.localScale());
      cell->indexX = column;
      cell->indexY = row;
      // The index counts from the top wall row: row 1, column 0 is character 9, and row 9, column
      // 8 is character 89.
      const size_t index = size_t(kColumns * row + column);
      if (index < board.size()) {
        std::string code;
        engine::utf8::Append(code, board[index]);
        if (std::optional<int> mode = CreateBlock::ModeOfCode(code)) cell->ChangeBubbleColor(*mode);
      }
      // Checked after the mode is applied, so a cell whose code has no mode is recoloured too.
      // Range leaves out its upper bound, hence the + 1 to reach colour 5.
      if (cell->sprite && cell->sprite->spriteName() == "block_1_1")
        cell->sprite->set_spriteName(
            "block_" + std::to_string(engine::Random::Range(1, kPlainColours + 1)) + "_1");
    }
  }
  // Hidden only after the loop, so that the cells are copied from an active template.
  base->gameObject()->SetActive(false);
}

std::string UserStage::Get(int offset) const {
  if (offset < 0 || size_t(offset) >= stagedata.size()) return {};
  return stagedata[size_t(offset)];
}

void UserStage::Play() {
  if (stageSelectManager) stageSelectManager->OpenReadyWindow(nullptr, this);
}

// Without this remapping Init would write the maker's name on the template's label and lay the
// cells out under the template's preview.
void UserStage::OnCloned(const engine::CloneMap& map) {
  producerNameLabel = map.Map(producerNameLabel);
  blockBase = map.Map(blockBase);
  // The copy's play button plays the copy.
  for (TouchMessage* button : GetComponentsInChildren<TouchMessage>(true))
    for (TouchMessage::SendObject& send : button->sendObjects)
      send.sendObject = map.Map(send.sendObject);
}

const engine::MethodTable* UserStage::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Play", &UserStage::Play)});
  return &table;
}
