#pragma once
// A popup list: a click opens a list of its items below it, above every
// other widget; a click on an item makes it the value and closes the list,
// a click anywhere else closes it. The caption label shows the value.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"

namespace engine::ui {

class PopupList : public Behaviour {
 public:
  static constexpr int kListDepth = 1000;

  std::vector<std::string> items;
  Ref<Label> textLabel;
  int fontSize = 24;
  float itemHeight = 40;
  Color backgroundColor{0.15f, 0.15f, 0.15f, 0.95f};
  Color textColor = Color::white();
  CallbackList onChange;

  // The list whose onChange list is running.
  static PopupList* current;
  static bool IsAnyPopupOpen();

  const std::string& value() const { return value_; }
  // Shows it on the caption; runs onChange when the value changes.
  void set_value(std::string v);
  bool isOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();

  void Start() override;
  void OnCloned(const CloneMap& map) override;
  void OnClick();
  void OnDisable() override { Close(); }
  const MethodTable* GetMethods() const override;

 private:
  std::string value_;
  Ref<GameObject> list_;
};

}  // namespace engine::ui
