#pragma once
// Small steps the post office's windows share: showing, opening, and list
// rows copied from their template.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "shell/message_window.h"
#include "social/visit_flags.h"

namespace post_rows {

inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
inline void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (label) label->set_text(text);
}
inline void Open(const engine::Ref<MessageWindow>& window) {
  if (window) window->Open();
}
inline void Close(const engine::Ref<MessageWindow>& window) {
  if (window) window->Close();
}
inline std::string ItemSprite(int mstId) {
  return "item_" + std::to_string(mstId);
}
inline std::string PetSprite(int iconId) {
  return "chara_" + std::to_string(iconId) + "_1";
}
// Visits that player's town; the post office reopens at home.
inline void Visit(int userId) {
  PostManager::SetAutoOpen(PostManager::WindowType::Post);
  PostManager::VisitFromUserId(userId);
}
template <class Row>
void DestroyRows(std::vector<engine::Ref<Row>>& rows) {
  for (auto& row : rows)
    if (row) engine::Destroy(row->gameObject());
  rows.clear();
}
// A copy of the template under its parent, moved by `offset`.
template <class Row>
Row* CloneRow(Row* base, engine::Vector3 offset) {
  const engine::Transform& t = base->transform();
  base->gameObject()->SetActive(true);
  Row* row = engine::Instantiate(base, t.parent());
  base->gameObject()->SetActive(false);
  row->transform().set_localPosition(t.localPosition() + offset);
  row->transform().set_localScale(t.localScale());
  row->gameObject()->SetActive(true);
  return row;
}

}  // namespace post_rows
