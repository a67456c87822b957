#pragma once
// Binds the label or sprite on its object to a key of the localisation
// table and refreshes it on start, when enabled again and whenever a
// language changes (the message "OnLocalize").

#include <string>

#include "engine/core/component.h"
#include "shell/localization_custom.h"

class UILocalizeCustom : public engine::Behaviour {
 public:
  std::string key;  // empty: the label's text at the first refresh
  LocalizationCustom::LocalizeType localizeType = LocalizationCustom::LocalizeType::Normal;
  bool mStarted = false;

  // Binds the label or sprite on `go` to `key` in `slot`.
  static UILocalizeCustom* Bind(engine::GameObject* go, std::string key,
                                LocalizationCustom::LocalizeType slot);

  void OnLocalize();
  // A label takes the text, a sprite the picture name; empty changes nothing.
  void set_value(const std::string& value);

  void Start() override;
  void OnEnable() override;
  const engine::MethodTable* GetMethods() const override;
};
