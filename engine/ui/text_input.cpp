/*
 * Edits a string while the field is selected and mirrors it on a label. Typed text and values set
 * from code both pass through set_value, which filters, limits and compares before it stores and
 * runs onChange. OnSelect switches the editing in Update on and off, and Submit ends it after the
 * listeners have run.
 */
#include "engine/ui/text_input.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_camera.h"

namespace engine::ui {

TextInput* TextInput::current = nullptr;

std::string LimitUtf16(const std::string& text, int limit) {
  if (limit <= 0) return text;
  std::string out;
  int units = 0;
  for (size_t i = 0; i < text.size();) {
    utf8::Decoded d = utf8::DecodeAt(text, i);
    int u = utf8::Utf16Units(d.codePoint);
    // Stops before a character that would not fit whole. For "a😀b" the units are 1, 2 and 1: a
    // limit of 3 gives "a😀", a limit of 2 just "a".
    if (units + u > limit) break;
    units += u;
    out.append(text, i, d.size);
    i += d.size;
  }
  return out;
}

void TextInput::set_value(std::string v) {
  // Works byte by byte, which is sound in UTF-8: the bytes of a longer character are all 0x80 or
  // above, so none passes for a digit.
  if (digitsOnly) std::erase_if(v, [](char c) { return c < '0' || c > '9'; });
  v = LimitUtf16(v, characterLimit);
  if (v == value_) return;
  value_ = std::move(v);
  UpdateLabel();
  ExecuteAs(current, this, onChange);
}

void TextInput::Submit() {
  // Runs before selected_ is cleared, so listeners of a submit by Return still see the field as
  // selected.
  ExecuteAs(current, this, onSubmit);
  if (UiCamera::selectedObject() == gameObject()) UiCamera::set_selectedObject(nullptr);
  selected_ = false;
  UpdateLabel();
}

void TextInput::UpdateLabel() {
  Label* l = label.get();
  if (!l) return;
  bool placeholder = value_.empty() && !selected_;
  // The player's own text is shown as typed, codes and all.
  l->supportEncoding = placeholder;
  l->set_text(placeholder ? defaultText : value_ + (selected_ ? "|" : ""));
}

void TextInput::OnCloned(const CloneMap& map) {
  label = map.Map(label);
  RemapTargets(onChange, map);
  RemapTargets(onSubmit, map);
  // A clone made from a selected field must not start out taking keys too.
  selected_ = false;
}

void TextInput::Start() {
  if (!GetComponent<Collider2D>()) FitCollider(GetComponent<Widget>());
  UpdateLabel();
}

void TextInput::Update() {
  if (!selected_) return;
  // Edits gather in a copy, so a Backspace and several characters in one frame cause at most one
  // onChange.
  std::string v = value_;
  if (Input::GetKeyDown(KeyCode::Backspace) && !v.empty()) v.resize(v.size() - utf8::LastSize(v));
  for (char c : Input::inputString())
    if (static_cast<unsigned char>(c) >= 0x20) v += c;  // control bytes are keys, not text
  set_value(v);
  // Comes after set_value so that onSubmit sees characters typed in the same frame as Return.
  if (Input::GetKeyDown(KeyCode::Return)) Submit();
}

void TextInput::OnSelect(bool on) {
  selected_ = on;
  UpdateLabel();
}

const MethodTable* TextInput::GetMethods() const {
  static const MethodTable table(Behaviour::GetMethods(),
                                 {Method("OnSelect", &TextInput::OnSelect)});
  return &table;
}

}  // namespace engine::ui
