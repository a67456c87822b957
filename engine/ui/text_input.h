#pragma once
// A text field: a click selects it, and while selected the typed text goes
// into its value (Backspace removes the last character, Return submits and
// ends the selection). Its label shows the value, or the default text while
// the value is empty. With `digitsOnly` it takes the digits 0-9 and refuses
// every other character, typed or set.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"

namespace engine::ui {

class TextInput : public Behaviour {
 public:
  Ref<Label> label;
  std::string defaultText;  // the placeholder
  int characterLimit = 0;   // in UTF-16 units, as the phone counts; 0: none
  bool digitsOnly = false;
  CallbackList onChange;
  CallbackList onSubmit;

  // The input whose onChange or onSubmit list is running.
  static TextInput* current;

  const std::string& value() const { return value_; }
  // Non-digits dropped under digitsOnly, then cut to the limit; runs
  // onChange when the value changes.
  void set_value(std::string v);
  bool isSelected() const { return selected_; }
  // Runs onSubmit and ends the selection.
  void Submit();
  // Shows the value or the placeholder on the label.
  void UpdateLabel();

  void Start() override;
  void OnCloned(const CloneMap& map) override;
  void Update() override;
  void OnSelect(bool on);
  const MethodTable* GetMethods() const override;

 private:
  std::string value_;
  bool selected_ = false;
};

// The longest start of `text` that is at most `limit` UTF-16 units.
std::string LimitUtf16(const std::string& text, int limit);

}  // namespace engine::ui
