#pragma once
// Small components that sit beside widgets and keep them in step: button
// actions and enable states, a collider fitted to a label's text or to a
// sprite, a label sized after a sprite, Japanese/English label texts, a
// render-queue override, a sprite-to-sprite size link, a sprite toggle, a
// label mirror, a line-break eraser and a busy spinner.
//
// Steps that run only while a scene is edited are methods a scene builder
// may call (EditorStart, EditorUpdate, OnValidate); play never runs them.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/call_method.h"

namespace Velkor {
enum class CountryCode { JP = 0, US = 1 };
}  // namespace Velkor

namespace WidgetUtility {
// (right - left, top - bottom) of the widget's drawing rectangle; (0, 0)
// for none.
engine::Vector2 DrawingSize(const engine::ui::Widget* widget);
}  // namespace WidgetUtility

class WidgetButton : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  engine::Ref<engine::ui::SpriteWidget> background;
  engine::Ref<engine::BoxCollider> targetCollider;
  std::function<void()> clickAction;
  std::function<void(int)> clickActionInt;
  std::function<void(const std::string&)> clickActionString;
  std::optional<Velkor::CallMethod> clickCallMethod;
  int intValue = 0;
  std::string stringValue;

  // Runs each set action in order, the call method last.
  void OnClick();
  // Collider on, colours white; Off: collider off, colours grey.
  void On();
  void Off();
  const engine::MethodTable* GetMethods() const override;
};

class WidgetButtonEnabled : public engine::Behaviour {
 public:
  engine::Ref<engine::Component> target;
  bool _enabled = false;
  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};

// Fits a box collider around a label's printed text, again whenever the
// text or pivot changes.
class WidgetLabelCollider : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> targetLabel;
  engine::Ref<engine::BoxCollider> targetCollider;
  std::string oldText;
  engine::ui::Pivot oldPivot = engine::ui::Pivot::Center;
  engine::Vector3 temp;

  void Set();
  void Update() override;
  void OnValidate() { Set(); }
};

// Keeps a label `rate` times as large as a sprite (editor only).
class WidgetLabelDimensionsWithSprite : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Vector2 rate{1, 1};
  engine::Vector2 spriteSize, labelSize;

  void EditorStart();
  void EditorUpdate();
};

// Shows `jp` or `us`; running scenes show the class-wide Country's text.
class WidgetLabelLocalization : public engine::Behaviour {
 public:
  static Velkor::CountryCode& Country();

  engine::Ref<engine::ui::Label> label;
  std::string jp, us;
  Velkor::CountryCode country = Velkor::CountryCode::JP;

  void Set(Velkor::CountryCode c);
  void Set() { Set(country); }
  void OnValidate() { Set(); }
  void EditorReset();
  void OnEnable() override;
};

// Draws its renderer after everything in the ordinary queues.
class WidgetRenderFront : public engine::Behaviour {
 public:
  static constexpr int RenderQueue = 10000;
  engine::Ref<engine::Renderer> _renderer;
  void OnEnable() override;
  void Update() override;
};

// Fits a box collider to a sprite's drawing rectangle scaled by `rate`.
class WidgetSpriteCollider : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::BoxCollider> collider;
  engine::Vector2 rate{1, 1};
  bool editor = false;
  engine::ui::Pivot oldPivot = engine::ui::Pivot::Center;
  engine::Vector2 oldRate{1, 1};

  void EditorStart();
  void Fit();
  void Update() override { Fit(); }
  void OnValidate() { Fit(); }
};

// Sizes a target sprite `rate` times an origin sprite, after every frame.
class WidgetSpriteLinkScale : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> origin, target;
  engine::Vector2 rate{1, 1};
  bool editor = true;  // true: only while editing
  engine::Vector2 originSize, targetSize;

  void EditorStart();
  // The step itself; play runs it only when `editor` is false.
  void Link();
  void LateUpdate() override;
};

// Switches a sprite between two names on a click.
class WidgetToggleSprite : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> target;
  std::string on, off;
  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};

// Copies one label's text into another every frame.
class InputName : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> textMesh, uiLabel;
  void Update() override;
};

// Removes every line feed from its label's text.
class LabelEraseNewLine : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  void Start() override;
  void Update() override;
};

// Spins its object while `start` holds: SPEED turns a second.
class ProgressBar : public engine::Behaviour {
 public:
  static constexpr float SPEED = -1.0f;
  bool start = false;
  void Start() override { start = true; }
  void Update() override;
  void ReStart() { start = true; }
  void InitStart() { start = true; }
  void Stop() { start = false; }
  void Finish() { start = false; }
};
