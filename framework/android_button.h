#pragma once
// Hardware-key handlers. Once per frame, after all other per-frame work
// (LateUpdate), a handler looks for its key and runs its action, then locks
// itself for one second so that one press never runs the action twice. A
// resume from pause clears the lock. They fire only while the app runs as the
// phone (engine::Application::isPhone).
//
//   class BackKeyNavigation : public AndroidBackButton {
//     void Execute() override { ... }
//   };

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "framework/alert_dialog.h"

class AndroidButton : public engine::Behaviour {
 public:
  static constexpr float Span = 1.0f;

  engine::KeyCode KeyCode() const { return keyCode; }
  void set_KeyCode(engine::KeyCode k) { keyCode = k; }
  // Runs the action at the next check once the lock has run out, pressed or not.
  void ForceExecute() { execute = true; }

  virtual void Execute() = 0;
  void OnApplicationPause(bool paused) override;
  void LateUpdate() override;

 protected:
  engine::KeyCode keyCode = engine::KeyCode::None;
  float span = 0;
  bool execute = false;
};

// The back key (Escape), without a forced run.
class AndroidBackButton : public engine::Behaviour {
 public:
  static constexpr float Span = 1.0f;

  virtual void Execute() = 0;
  void OnApplicationPause(bool paused) final;
  void LateUpdate() final;

 protected:
  float span = 0;
};

// Asks on its key whether to quit: Japanese when the country code is "jp",
// English otherwise. Positive quits through the app shell (AppQuit).
class AndroidButtonDialogQuit : public AndroidButton {
 public:
  AlertDialog::Paramater jp;
  AlertDialog::Paramater us;

  // The scene builder's set-up step: both dialogs with their texts, each
  // button calling back this object with an empty value.
  void Reset();

  void Execute() override;
  virtual void Positive();
  void Negative() {}

  const engine::MethodTable* GetMethods() const override;
};

class AndroidButtonDialogQuitCustom : public AndroidButtonDialogQuit {
 public:
  void Positive() override;
};

namespace android_keys {
// One step of a key lock: counts `span` down by the frame time; true when it
// is free and `fire` holds, and then locks it again for `lock` seconds.
bool Check(float& span, bool fire, float lock);
}  // namespace android_keys
