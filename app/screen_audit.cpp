#include "app/screen_audit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/caption_language.h"
#include "app/end_screen.h"
#include "app/screen_place.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/widget.h"
#include "framework/analytics_manager.h"
#include "shell/button_animations.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/play_sound.h"

namespace {

using engine::GameObject;
using engine::Rect;

// How far drawn text may stray before it counts: a pixel or two of the
// font's side bearings, and part of a line where the font's line is taller
// than the size the box was made for.
constexpr float kSideSlack = 2;
constexpr float kLineSlack = 0.5f;
// Alpha below which a widget does not show.
constexpr float kUnseen = 0.02f;

std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform().parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

std::string Where(Rect r) {
  auto n = [](float v) { return std::to_string(int(std::lround(v))); };
  return "(" + n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height) + ")";
}

bool Empty(Rect r) {
  return r.width <= 0 || r.height <= 0;
}

bool Inside(Rect inner, Rect outer, float slackX, float slackY) {
  return inner.xMin() >= outer.xMin() - slackX && inner.xMax() <= outer.xMax() + slackX &&
         inner.yMin() >= outer.yMin() - slackY && inner.yMax() <= outer.yMax() + slackY;
}

bool IsUnder(const GameObject* go, const GameObject* ancestor) {
  for (const engine::Transform* t = &go->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

bool HasLiveCollider(const GameObject* go) {
  for (const auto& c : go->components()) {
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    if (dynamic_cast<const engine::Collider2D*>(c.get()) ||
        dynamic_cast<const engine::Collider*>(c.get()))
      return true;
  }
  return false;
}

// Handlers that only dress a tap (a sound, an animation, a count) do
// nothing a player asked for.
bool Cosmetic(const engine::Component* c) {
  return dynamic_cast<const ButtonTapAnimation*>(c) || dynamic_cast<const PlaySound*>(c) ||
         dynamic_cast<const AnalyticsButton*>(c);
}

bool Handles(const GameObject* go, const engine::MessageName& name) {
  if (!engine::IsAlive(go)) return false;
  for (const auto& c : go->components()) {
    if (!c->alive() || Cosmetic(c.get()) || dynamic_cast<const engine::ui::Button*>(c.get()))
      continue;
    if (const engine::MethodTable* t = c->GetMethods(); t && t->Find(name)) return true;
  }
  return false;
}

bool DoesSomething(const engine::ui::CallbackList& list) {
  return std::any_of(list.begin(), list.end(), [](const engine::ui::Callback& c) {
    return c.fn || (c.target && Handles(c.target.get(), c.method));
  });
}

// Where a label's lines are drawn, in its local units, as the label lays
// them out: the block placed by the pivot's row, each line by the alignment.
Rect PrintedRect(const engine::ui::Label& label) {
  const std::vector<engine::ui::TextLine> lines = label.Lines();
  if (label.text().empty() || lines.empty()) return {};
  const Rect r = label.drawingDimensions();
  const float height = float(lines.size()) * engine::ui::LineHeight(float(label.fontSize));
  const float top = r.yMax() - (r.height - height) * (1 - engine::ui::PivotFraction(label.pivot).y);
  float left = r.xMax(), right = r.xMin();
  for (const engine::ui::TextLine& line : lines) {
    const float x = label.alignment == engine::ui::Alignment::Left ? r.xMin()
                    : label.alignment == engine::ui::Alignment::Center
                        ? r.center().x - line.width / 2
                        : r.xMax() - line.width;
    left = std::min(left, x);
    right = std::max(right, x + line.width);
  }
  return {left, top - height, std::max(0.0f, right - left), height};
}

// One widget as the player sees it.
struct Seen {
  const engine::ui::Widget* widget;
  const GameObject* object;
  Rect rect;  // on screen, clipped by its panels
  float cameraDepth;
  int order;
  bool Above(const Seen& o) const {
    return cameraDepth > o.cameraDepth || (cameraDepth == o.cameraDepth && order > o.order);
  }
};

std::optional<Seen> Look(const engine::ui::Widget* w) {
  if (!w->alive() || !w->isActiveAndEnabled() || w->finalAlpha() < kUnseen) return std::nullopt;
  const GameObject* go = w->gameObject();
  const engine::Camera* camera = DrawingCamera(go);
  std::optional<Rect> rect = ScreenRectOf(go);
  if (!camera || !rect || Empty(*rect) || !w->IsVisible()) return std::nullopt;
  return Seen{w, go, *rect, camera->depth, w->drawOrder()};
}

class Audit {
 public:
  std::vector<AuditFinding> Run() {
    Collect();
    for (const Seen& s : seen_)
      if (!Behind(s)) Check(s);
    WindowTitles();
    Placeholders();
    return std::move(findings_);
  }

 private:
  std::vector<Seen> seen_;
  std::vector<Seen> filters_;
  std::vector<OpenWindow> windows_ = OpenWindows();
  std::vector<Seen> texts_;  // labels' printed text, for overlaps
  std::vector<AuditFinding> findings_;
  std::vector<const GameObject*> buttonsDone_;

  void Report(const char* kind, std::string detail) {
    AuditFinding f{kind, std::move(detail)};
    if (std::find(findings_.begin(), findings_.end(), f) == findings_.end())
      findings_.push_back(std::move(f));
  }

  void Collect() {
    const Rect frame = ScreenFrame();
    engine::Tracked<engine::ui::Widget>::ForEach([&](engine::ui::Widget* w) {
      std::optional<Seen> s = Look(w);
      if (!s) return;
      seen_.push_back(*s);
      // A window's filter: a collider over the whole frame.
      std::optional<Rect> whole = ScreenRectOf(s->object);
      if (HasLiveCollider(s->object) && Inside(frame, *whole, 0, 0)) filters_.push_back(*s);
    });
  }

  // Behind a window's filter, or under an open window's frame.
  bool Behind(const Seen& s) const {
    const bool filtered = std::any_of(filters_.begin(), filters_.end(), [&](const Seen& f) {
      return f.object != s.object && f.Above(s) && !IsUnder(s.object, f.object);
    });
    return filtered || std::any_of(windows_.begin(), windows_.end(), [&](const OpenWindow& w) {
             const Seen frame{nullptr, w.body, w.frame, w.cameraDepth, w.frameOrder};
             return !IsUnder(s.object, w.body) && frame.Above(s) &&
                    w.frame.Contains(s.rect.center());
           });
  }

  bool IsFilter(const GameObject* go) const {
    return std::any_of(filters_.begin(), filters_.end(),
                       [&](const Seen& f) { return f.object == go; });
  }

  void Check(const Seen& s) {
    if (auto* label = dynamic_cast<const engine::ui::Label*>(s.widget)) {
      CheckLabel(s, *label);
      return;
    }
    if (!Tappable(s.object) || IsFilter(s.object)) return;
    if (std::find(buttonsDone_.begin(), buttonsDone_.end(), s.object) != buttonsDone_.end()) return;
    buttonsDone_.push_back(s.object);
    CheckButton(s);
  }

  // A button, or another collider that answers a tap.
  static bool Tappable(const GameObject* go) {
    static const engine::MessageName kClick("OnClick"), kPress("OnPress");
    if (!HasLiveCollider(go)) return false;
    if (auto* button = go->GetComponent<engine::ui::Button>())
      return button->isActiveAndEnabled() && button->isEnabled();
    return Handles(go, kClick) || Handles(go, kPress);
  }

  void CheckButton(const Seen& s) {
    const std::string path = PathOf(s.object);
    static const engine::MessageName kClick("OnClick"), kPress("OnPress");
    const auto* button = s.object->GetComponent<engine::ui::Button>();
    if (button && !DoesSomething(button->onClick) && !Handles(s.object, kClick) &&
        !Handles(s.object, kPress))
      Report("dead", path + " does nothing when tapped");
    const Rect frame = ScreenFrame();
    if (!Inside(s.rect, frame, 1, 1)) Report("off-screen", path + " at " + Where(s.rect));
    const Rect visible = engine::ui::Intersect(s.rect, frame);
    if (Empty(visible)) return;
    GameObject* hit = engine::ui::UiCamera::Raycast(visible.center());
    if (!hit)
      Report("covered", path + " at " + Where(s.rect) + " takes no tap at its centre");
    else if (!IsUnder(hit, s.object))
      Report("covered", path + " at " + Where(s.rect) + " by " + PathOf(hit));
  }

  void CheckLabel(const Seen& s, const engine::ui::Label& label) {
    if (label.text().empty()) return;
    const engine::Camera* camera = DrawingCamera(s.object);
    const Rect box = ScreenRect(*camera, label.worldBounds());
    const Rect text =
        ScreenRect(*camera, engine::ui::WorldBoundsOf(label.transform(), PrintedRect(label)));
    const std::string path = PathOf(s.object);
    const float line = box.height > 0 && PrintedRect(label).height > 0
                           ? text.height / std::max<size_t>(1, label.Lines().size())
                           : 0;
    const float slackY = line * kLineSlack;
    // What shows of the text: inside its clipping panels.
    Rect shown = text;
    if (const engine::ui::Panel* panel = label.panel()) {
      bool clipped = false;
      const Rect clip = ScreenRect(*camera, panel->worldClipRect(clipped));
      if (clipped) {
        shown = engine::ui::Intersect(text, clip);
        const bool scrolls = panel->GetComponent<engine::ui::ScrollView>() != nullptr;
        if (!scrolls && !Inside(text, clip, kSideSlack, slackY))
          Report("text", path + " \"" + label.text() + "\" leaves its panel");
      }
    }
    if (Empty(shown)) return;
    if (!Inside(text, box, kSideSlack, slackY))
      Report("text", path + " \"" + label.text() + "\" leaves its box " + Where(box));
    if (!Inside(shown, ScreenFrame(), 1, 1))
      Report("off-screen", path + " \"" + label.text() + "\" at " + Where(shown));
    Seen printed = s;
    printed.rect = shown;
    for (const Seen& other : texts_) {
      const Rect both = engine::ui::Intersect(shown, other.rect);
      if (both.width > kSideSlack && both.height > slackY)
        Report("text", path + " \"" + label.text() + "\" overlaps " + PathOf(other.object));
    }
    texts_.push_back(printed);
    if (auto word = ForeignWord(label.text(), LocalizationCustom::GetLanguage(
                                                  LocalizationCustom::LocalizeType::Normal)))
      Report("language", path + " \"" + label.text() + "\": " + *word);
  }

  void WindowTitles() {
    for (MessageWindow* w : engine::FindObjectsOfType<MessageWindow>()) {
      if (!w->alive() || !w->isActiveAndEnabled() || !w->IsOpen()) continue;
      const engine::ui::Label* title = w->titleLabel.get();
      if (!title || !Look(title)) continue;
      if (title->text().empty()) Report("text", PathOf(w->gameObject()) + " has no title");
    }
  }

  void Placeholders() {
    engine::Graphics::frame();
    for (const auto& [name, times] : engine::Graphics::placeholders().Drawn())
      Report("placeholder", "\"" + name + "\" drawn " + std::to_string(times) + " times");
  }
};

}  // namespace

std::vector<AuditFinding> AuditScreen() {
  return Audit().Run();
}

std::string FormatFinding(const AuditFinding& f, int frame) {
  const std::string at = frame < 0 ? "" : "frame " + std::to_string(frame) + ": ";
  return "audit: " + at + f.kind + ": " + f.detail;
}
