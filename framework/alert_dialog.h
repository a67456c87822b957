#pragma once
// The native three-button dialog and the progress spinner of the phone's Java
// side. Each button calls a method of a scene object back by name with its
// value. Without the Java side both do nothing.
//
//   AlertDialog::Paramater::Button yes("Yes", gameObject(), "Positive", "");
//   AlertDialog::Show(AlertDialog::Paramater(drawable::ic_dialog_alert, "Check",
//                                            "App Exit?", yes, {}, no, {}));

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "framework/android_base.h"
#include "framework/android_r.h"

class AlertDialog : public AndroidBase<AlertDialog> {
 public:
  using drawable = Velkor::Android::R::drawable;

  struct Paramater {
    struct Button {
      std::string text;
      engine::Ref<engine::GameObject> gameObject;
      std::string method;
      std::string value;
      Button() = default;
      Button(std::string text_, engine::GameObject* object, std::string method_, std::string value_)
          : text(std::move(text_)),
            gameObject(object),
            method(std::move(method_)),
            value(std::move(value_)) {}
      const std::string& Text() const { return text; }
      engine::GameObject* GameObject() const { return gameObject.get(); }
      const std::string& Method() const { return method; }
      const std::string& Value() const { return value; }
    };

    drawable icon = drawable::ic_dialog_alert;
    std::string title;
    std::string message;
    std::optional<Button> positiveButton, neutralButton, negativeButton;
    // Extra values for the Java side; an absent entry is an empty slot.
    std::optional<std::vector<std::optional<engine::Value>>> params;

    Paramater() = default;
    Paramater(drawable icon_, std::string title_, std::string message_,
              std::optional<Button> positive, std::optional<Button> neutral,
              std::optional<Button> negative,
              std::optional<std::vector<std::optional<engine::Value>>> params_)
        : icon(icon_),
          title(std::move(title_)),
          message(std::move(message_)),
          positiveButton(std::move(positive)),
          neutralButton(std::move(neutral)),
          negativeButton(std::move(negative)),
          params(std::move(params_)) {}

    drawable Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    const std::optional<Button>& PositiveButton() const { return positiveButton; }
    const std::optional<Button>& NeutralButton() const { return neutralButton; }
    const std::optional<Button>& NegativeButton() const { return negativeButton; }
    const std::optional<std::vector<std::optional<engine::Value>>>& Params() const {
      return params;
    }
  };

  std::string ClassName() const override { return "com.tarnwick.utility.Dialog"; }

  // Nothing for an absent description; an absent button sends empty texts.
  static void Show(const Paramater* paramater);
  static void Show(const Paramater& paramater) { Show(&paramater); }
  // The Java "show" with 16 values; nothing without the Java object.
  static void Show(drawable icon, const std::string& title, const std::string& message,
                   const std::string& positiveText, engine::GameObject* positiveObject,
                   const std::string& positiveMethod, const std::string& positiveValue,
                   const std::string& neutralText, engine::GameObject* neutralObject,
                   const std::string& neutralMethod, const std::string& neutralValue,
                   const std::string& negativeText, engine::GameObject* negativeObject,
                   const std::string& negativeMethod, const std::string& negativeValue,
                   const std::optional<std::vector<std::optional<engine::Value>>>& params);

  // The values joined with "_": an absent value adds "_"; the first value
  // stands alone while the text so far is empty.
  static std::string JoinParams(
      const std::optional<std::vector<std::optional<engine::Value>>>& params);
};

class ProgressDialog : public AndroidBase<ProgressDialog> {
 public:
  using drawable = Velkor::Android::R::drawable;

  struct Paramater {
    drawable icon = drawable::ic_dialog_alert;
    std::string title;
    std::string message;
    Paramater() = default;
    Paramater(drawable icon_, std::string title_, std::string message_)
        : icon(icon_), title(std::move(title_)), message(std::move(message_)) {}
    drawable Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
  };

  // Follows the last Show or Close that reached the Java object.
  static bool IsShow();

  std::string ClassName() const override { return "com.tarnwick.utility.ProgressDialog"; }

  static void Show(const Paramater* paramater);
  static void Show(drawable icon, const std::string& title, const std::string& message);
  static void Close();
};

// The name of a scene object, or "" for none.
std::string ObjectNameOf(const engine::GameObject* object);
