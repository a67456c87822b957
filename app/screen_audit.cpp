#include "app/screen_audit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "app/caption_language.h"
#include "app/end_screen.h"
#include "app/screen_place.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/widget.h"
#include "framework/analytics_manager.h"
#include "shell/button_animations.h"
#include "shell/circle_rotation.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/play_sound.h"
#include "shell/touch_message.h"
#include "shell/ui_localize_custom.h"
#include "town/tutorial_mask.h"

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

// The nearest of `go` and the objects above it for which `is` holds.
template <class Test>
const GameObject* NearestUp(const GameObject* go, Test is) {
  for (const engine::Transform* t = &go->transform(); t; t = t->parent())
    if (is(t->gameObject())) return t->gameObject();
  return nullptr;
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

bool TouchSends(const TouchMessage& touch);

// Whether a component of `go` answers `name`. A touch relay answers only
// when it passes the touch on to something that does (or loads a scene);
// `relays` false leaves relays out (a relay's own targets).
bool Handles(const GameObject* go, const engine::MessageName& name, bool relays = true) {
  if (!engine::IsAlive(go)) return false;
  for (const auto& c : go->components()) {
    if (!c->alive() || Cosmetic(c.get()) || dynamic_cast<const engine::ui::Button*>(c.get()))
      continue;
    if (auto* touch = dynamic_cast<const TouchMessage*>(c.get())) {
      if (relays && touch->isActiveAndEnabled() && TouchSends(*touch)) return true;
      continue;
    }
    if (const engine::MethodTable* t = c->GetMethods(); t && t->Find(name)) return true;
  }
  return false;
}

bool TouchSends(const TouchMessage& touch) {
  if (!touch.nextSceneName.empty()) return true;
  return std::any_of(touch.sendObjects.begin(), touch.sendObjects.end(), [](const auto& send) {
    return send.sendObject && !send.methodName.empty() &&
           Handles(send.sendObject.get(), engine::MessageName(send.methodName), false);
  });
}

// The texts the localisation gives close buttons.
std::vector<std::string> CloseTexts() {
  using LC = LocalizationCustom;
  std::vector<std::string> texts;
  for (const char* key : {"15", "SocialClose", "AlbumClose"})
    for (LC::LocalizeType type : {LC::LocalizeType::Normal, LC::LocalizeType::Button})
      if (const std::string& text = LC::Text(key, type); !text.empty() && text != key)
        texts.push_back(text);
  return texts;
}

// The texts the localisation gives the buttons that end a window's ask:
// close, OK, yes, no, cancel, back.
std::vector<std::string> WayOutTexts() {
  using LC = LocalizationCustom;
  std::vector<std::string> texts = CloseTexts();
  for (const char* key : {"339", "DialogOk", "DialogCancel", "DialogNo", "OrderYes", "OrderNo",
                          "AlbumCancel", "MoveFinish"})
    for (LC::LocalizeType type : {LC::LocalizeType::Normal, LC::LocalizeType::Button})
      if (const std::string& text = LC::Text(key, type); !text.empty() && text != key)
        texts.push_back(text);
  return texts;
}

bool CaptionedWith(const GameObject* go, const std::vector<std::string>& texts) {
  for (const engine::ui::Label* label : go->GetComponentsInChildren<engine::ui::Label>(false))
    if (std::find(texts.begin(), texts.end(), label->text()) != texts.end()) return true;
  return false;
}

// A window's close button: named as one, or captioned with a close text.
bool IsCloseButton(const GameObject* go, const std::vector<std::string>& closeTexts) {
  const std::string& name = go->name();
  if (name == "btn_close" || name == "Close" || name.ends_with("CloseButton")) return true;
  return CaptionedWith(go, closeTexts);
}

// Windows whose rules keep the player in them with no button that closes
// them, and why.
struct ByName {  // an object left alone by its name, and why
  const char* name;
  const char* why;
};
constexpr ByName kKeptOpen[] = {
    {"InitialAnimalWindow", "the first pet is chosen before the town tutorial goes on"},
};

bool KeptOpenByItsRule(const GameObject* window) {
  return std::any_of(std::begin(kKeptOpen), std::end(kKeptOpen),
                     [&](const ByName& k) { return window->name() == k.name; });
}

// What may be drawn over a text by design: a page that opens over its
// window as a window of its own would, by the page's object name, and why.
constexpr ByName kPagesOver[] = {
    {"PaperTutorial", "the ready window's help page, with its own OK, shows over the window"},
};

bool IsPageOver(const GameObject* go) {
  return NearestUp(go, [](const GameObject* up) {
    return std::any_of(std::begin(kPagesOver), std::end(kPagesOver),
                       [&](const ByName& k) { return up->name() == k.name; });
  });
}

// The button wheel `go` turns on, if any: its front button draws over the
// ones behind.
const GameObject* WheelOf(const GameObject* go) {
  return NearestUp(go, [](const GameObject* up) { return up->GetComponent<CircleRotation>(); });
}

// Whether a tap on `go` sends its window (the window's object or body)
// "Close", from its click list or its touch relay.
bool SendsClose(const GameObject* go, const OpenWindow& w) {
  static const engine::MessageName kClose("Close");
  auto toWindow = [&](const GameObject* t) { return t && (t == w.object || t == w.body); };
  if (auto* button = go->GetComponent<engine::ui::Button>())
    for (const engine::ui::Callback& c : button->onClick)
      if (toWindow(c.target.get()) && c.method == kClose) return true;
  if (auto* touch = go->GetComponent<TouchMessage>())
    for (const TouchMessage::SendObject& send : touch->sendObjects)
      if (toWindow(send.sendObject.get()) && send.methodName == "Close") return true;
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

// The language a text is chosen in: that of the slot it is bound to, else
// the button captions' for the caption on a button, else the body texts'.
LocalizationCustom::LocalizeType SlotOf(const engine::ui::Label& label) {
  using LC = LocalizationCustom;
  if (const auto* bound = label.GetComponent<UILocalizeCustom>()) return bound->localizeType;
  const engine::Transform* parent = label.transform().parent();
  const bool caption = label.GetComponent<engine::ui::Button>() ||
                       (parent && parent->gameObject()->GetComponent<engine::ui::Button>());
  return caption ? LC::LocalizeType::Button : LC::LocalizeType::Normal;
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
  // What falls outside its camera's viewport is not drawn (a list's rows
  // scrolled away).
  if (Empty(engine::ui::Intersect(*rect, camera->pixelRect()))) return std::nullopt;
  return Seen{w, go, *rect, camera->depth, w->drawOrder()};
}

class Audit {
 public:
  std::vector<AuditFinding> Run() {
    Collect();
    for (const Seen& s : seen_)
      if (!Behind(s)) Check(s);
    WorldTaps();
    WindowTitles();
    CloseButtons();
    WaysOut();
    Placeholders();
    return std::move(findings_);
  }

 private:
  std::vector<Seen> seen_;
  std::vector<Seen> filters_;
  std::vector<Seen> occluders_;  // what is drawn but text, and the tutorial's masks
  // An open tutorial mask: its top-most blocking box and the control it
  // leaves free (none blocks everything).
  struct Mask {
    Seen top;
    const GameObject* object;
    const GameObject* free;
  };
  std::vector<Mask> masks_;
  std::vector<OpenWindow> windows_ = OpenWindows();
  std::vector<Seen> texts_;  // labels' printed text, for overlaps
  std::vector<AuditFinding> findings_;
  std::vector<const GameObject*> buttonsDone_;
  std::vector<const GameObject*> closeButtons_;  // close buttons a player sees
  std::vector<const GameObject*> shownButtons_;  // every button a player sees
  const std::vector<std::string> closeTexts_ = CloseTexts();
  const std::vector<std::string> wayOutTexts_ = WayOutTexts();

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
      if (HasLiveCollider(s->object) && Inside(frame, s->rect, 0, 0)) filters_.push_back(*s);
      if (!dynamic_cast<const engine::ui::Label*>(w)) occluders_.push_back(*s);
    });
    // The tutorial's masks block the screen but the free control, however
    // faint they are drawn.
    for (const TutorialMask* mask : engine::FindObjectsOfType<TutorialMask>()) {
      if (!mask->isActiveAndEnabled()) continue;
      std::optional<Seen> top;
      for (const auto& blocker : mask->blockers) {
        if (!blocker || !blocker->isActiveAndEnabled()) continue;
        const engine::Camera* camera = DrawingCamera(blocker->gameObject());
        std::optional<Rect> rect = ScreenRectOf(blocker->gameObject());
        if (!camera || !rect || Empty(*rect)) continue;
        const Seen box{blocker.get(), blocker->gameObject(), *rect, camera->depth,
                       blocker->drawOrder()};
        occluders_.push_back(box);
        if (!top || box.Above(*top)) top = box;
      }
      if (top)
        masks_.push_back({*top, mask->gameObject(), mask->target ? mask->target() : nullptr});
    }
  }

  // Behind a window's filter (which may be drawn clear), or under an open
  // tutorial mask and not the control it leaves free: the filter takes its
  // touches, on the screen or off it.
  bool Behind(const Seen& s) const {
    const bool filtered = std::any_of(filters_.begin(), filters_.end(), [&](const Seen& f) {
      return f.object != s.object && f.Above(s) && !IsUnder(s.object, f.object);
    });
    return filtered || std::any_of(masks_.begin(), masks_.end(), [&](const Mask& m) {
             return Masks(m, s.object) && m.top.Above(s);
           });
  }

  // Whether the open mask `m` takes the touches of `go` (drawn below it).
  static bool Masks(const Mask& m, const GameObject* go) {
    return !IsUnder(go, m.object) && !(m.free && IsUnder(go, m.free));
  }

  // Whether something drawn over `s`, not of its own, hides the point.
  bool HiddenAt(const Seen& s, engine::Vector2 p) const {
    return std::any_of(occluders_.begin(), occluders_.end(), [&](const Seen& o) {
      return o.Above(s) && o.rect.Contains(p) && !IsUnder(o.object, s.object);
    });
  }

  // Whether `over` is part of an open window that `under` is not part of.
  bool OverAsWindow(const GameObject* over, const GameObject* under) const {
    return std::any_of(windows_.begin(), windows_.end(), [&](const OpenWindow& w) {
      return IsUnder(over, w.object) && !IsUnder(under, w.object);
    });
  }

  // What is drawn over `s` at `p`, not of its own, and paints the point
  // over whatever lies under it (an opaque part of a picture or a box).
  const Seen* PaintedOver(const Seen& s, engine::Vector2 p) const {
    const Rect frame = ScreenFrame();
    for (const Seen& o : occluders_) {
      if (!o.Above(s) || !o.rect.Contains(p) || IsUnder(o.object, s.object)) continue;
      // A window opens over the screen: what it hides of the screen is meant.
      if (OverAsWindow(o.object, s.object) || IsPageOver(o.object)) continue;
      if (const GameObject* wheel = WheelOf(s.object); wheel && wheel == WheelOf(o.object))
        continue;
      const engine::Camera* camera = DrawingCamera(o.object);
      if (!camera) continue;
      const engine::CameraView view(*camera, int(frame.width), int(frame.height), 1);
      engine::PixelRect painted;
      if (o.widget->Covers(view, 1, painted) &&
          painted.Contains({int(p.x), int(p.y), int(p.x) + 1, int(p.y) + 1}))
        return &o;
    }
    return nullptr;
  }

  // The centre of what shows of `s` in `area`, from a grid of points; none
  // when all of it is hidden.
  std::optional<engine::Vector2> VisibleCentre(const Seen& s, Rect area) const {
    constexpr int kGrid = 5;
    engine::Vector2 sum{0, 0};
    int shown = 0;
    for (int i = 0; i < kGrid; ++i)
      for (int k = 0; k < kGrid; ++k) {
        const engine::Vector2 p{area.x + area.width * (i + 0.5f) / kGrid,
                                area.y + area.height * (k + 0.5f) / kGrid};
        if (HiddenAt(s, p)) continue;
        sum = sum + p;
        ++shown;
      }
    if (shown == 0) return std::nullopt;
    return engine::Vector2{sum.x / shown, sum.y / shown};
  }

  bool IsFilter(const GameObject* go) const {
    return std::any_of(filters_.begin(), filters_.end(),
                       [&](const Seen& f) { return f.object == go; });
  }

  void Check(const Seen& s) {
    if (auto* label = dynamic_cast<const engine::ui::Label*>(s.widget)) {
      if (!label->text().empty() && UnderItsWindowsFrame(s)) return;
      CheckLabel(s, *label);
      return;
    }
    if (!Tappable(s.object) || IsFilter(s.object)) return;
    if (std::find(buttonsDone_.begin(), buttonsDone_.end(), s.object) != buttonsDone_.end()) return;
    buttonsDone_.push_back(s.object);
    if (UnderItsWindowsFrame(s)) return;
    CheckButton(s);
  }

  // A text or button of an open window drawn before that window's frame
  // and under it: the player never sees it.
  bool UnderItsWindowsFrame(const Seen& s) {
    for (const OpenWindow& w : windows_) {
      if (!IsUnder(s.object, w.body) || s.cameraDepth != w.cameraDepth || s.order >= w.frameOrder)
        continue;
      if (Empty(engine::ui::Intersect(s.rect, w.frame))) continue;
      Report("covered", PathOf(s.object) + " under the frame of " + PathOf(w.object));
      return true;
    }
    return false;
  }

  // A button, or another collider that answers a tap.
  static bool Tappable(const GameObject* go) {
    static const engine::MessageName kClick("OnClick"), kPress("OnPress");
    if (!HasLiveCollider(go)) return false;
    if (auto* button = go->GetComponent<engine::ui::Button>())
      return button->isActiveAndEnabled() && button->isEnabled();
    // A touch relay takes taps, whether or not it passes them on.
    if (auto* touch = go->GetComponent<TouchMessage>(); touch && touch->isActiveAndEnabled())
      return true;
    return Handles(go, kClick) || Handles(go, kPress);
  }

  static bool OnAButton(const GameObject* go) { return NearestUp(go, Tappable); }

  void CheckButton(const Seen& s) {
    const std::string path = PathOf(s.object);
    const Rect frame = ScreenFrame();
    const Rect onScreen = engine::ui::Intersect(s.rect, frame);
    // What a window or a mask hides is no button the player sees.
    const std::optional<engine::Vector2> centre =
        Empty(onScreen) ? std::nullopt : VisibleCentre(s, onScreen);
    if (!Empty(onScreen) && !centre) return;
    // A text field's tap selects it for typing.
    static const engine::MessageName kClick("OnClick"), kPress("OnPress"), kSelect("OnSelect");
    const auto* button = s.object->GetComponent<engine::ui::Button>();
    if (!(button && DoesSomething(button->onClick)) && !Handles(s.object, kClick) &&
        !Handles(s.object, kPress) && !Handles(s.object, kSelect))
      Report("dead", path + " does nothing when tapped");
    if (!Inside(s.rect, frame, 1, 1)) Report("off-screen", path + " at " + Where(s.rect));
    if (!centre) return;
    shownButtons_.push_back(s.object);
    if (IsCloseButton(s.object, closeTexts_)) closeButtons_.push_back(s.object);
    GameObject* hit = engine::ui::UiCamera::Raycast(*centre);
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
    const float line = text.height / float(std::max<size_t>(1, label.Lines().size()));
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
    if (HiddenAt(s, shown.center())) {
      // A button's caption goes with the button, which its own check reports.
      if (const Seen* over = PaintedOver(s, shown.center()); over && !OnAButton(s.object))
        Report("covered", path + " \"" + label.text() + "\" under " + PathOf(over->object));
      return;
    }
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
    if (auto word = ForeignWord(label.text(), LocalizationCustom::GetLanguage(SlotOf(label))))
      Report("language", path + " \"" + label.text() + "\": " + *word);
  }

  // A pet or building the player sees in the world (no widget drawn over
  // its centre) whose tap an undrawn widget takes away.
  void WorldTaps() {
    if (!filters_.empty()) return;  // a window's filter takes the world's taps
    static const engine::MessageName kDown("TouchEventDown"), kUp("TouchEventUp");
    const Rect frame = ScreenFrame();
    std::vector<const GameObject*> done;
    auto check = [&](const engine::Behaviour& collider) {
      const GameObject* go = collider.gameObject();
      if (!collider.isActiveAndEnabled() || go->layer() == engine::LayerMask::kUI) return;
      if (std::any_of(masks_.begin(), masks_.end(), [&](const Mask& m) { return Masks(m, go); }))
        return;
      if (std::find(done.begin(), done.end(), go) != done.end()) return;
      done.push_back(go);
      if (!Handles(go, kDown) && !Handles(go, kUp)) return;
      const engine::Camera* camera = DrawingCamera(go);
      if (!camera) return;
      const engine::Vector3 at = camera->WorldToScreenPoint(go->transform().position());
      const engine::Vector2 p{at.x, at.y};
      if (!frame.Contains(p)) return;
      const bool hidden = std::any_of(occluders_.begin(), occluders_.end(),
                                      [&](const Seen& o) { return o.rect.Contains(p); });
      if (hidden) return;
      if (GameObject* hit = engine::ui::UiCamera::Raycast(p))
        Report("covered", PathOf(go) + " in the world by " + PathOf(hit));
    };
    engine::Tracked<engine::Collider>::ForEach([&](engine::Collider* c) { check(*c); });
    engine::Tracked<engine::Collider2D>::ForEach([&](engine::Collider2D* c) { check(*c); });
  }

  // An open window whose title bar shows with no text on it: a drawn box
  // under the title label, other than the window's frame and its edge (a
  // box over the frame's centre).
  void WindowTitles() {
    for (const OpenWindow& w : windows_) {
      const auto* window = w.object->GetComponent<MessageWindow>();
      const engine::ui::Label* title = window ? window->titleLabel.get() : nullptr;
      if (!title || !title->isActiveAndEnabled() || !title->text().empty()) continue;
      const engine::Camera* camera = DrawingCamera(title->gameObject());
      if (!camera) continue;
      const engine::Vector3 at = camera->WorldToScreenPoint(title->transform().position());
      const engine::Vector2 centre{w.frame.x + w.frame.width / 2, w.frame.y + w.frame.height / 2};
      for (const Seen& s : seen_) {
        const bool bar = IsUnder(s.object, w.body) &&
                         !dynamic_cast<const engine::ui::Label*>(s.widget) &&
                         s.rect.Contains({at.x, at.y}) && !s.rect.Contains(centre);
        if (bar) {
          Report("text", PathOf(w.object) + " has no title on its title bar");
          break;
        }
      }
    }
  }

  // The innermost open window `go` is part of; -1 for none.
  int WindowOf(const GameObject* go) const {
    int inner = -1;
    for (int i = 0; i < int(windows_.size()); ++i)
      if (IsUnder(go, windows_[size_t(i)].body) &&
          (inner < 0 || IsUnder(windows_[size_t(i)].body, windows_[size_t(inner)].body)))
        inner = i;
    return inner;
  }

  // An open window that shows more than one close button of its own (one
  // of a window open inside it is that window's).
  void CloseButtons() {
    std::vector<int> counts(windows_.size(), 0);
    for (const GameObject* button : closeButtons_)
      if (const int inner = WindowOf(button); inner >= 0) ++counts[size_t(inner)];
    for (size_t i = 0; i < windows_.size(); ++i)
      if (counts[i] > 1)
        Report("close", PathOf(windows_[i].object) + " shows " + std::to_string(counts[i]) +
                            " close buttons");
  }

  // A button that ends its window's ask: named or captioned as close, OK,
  // yes, no, cancel or back, or sending the window its close.
  bool IsWayOut(const GameObject* go, const OpenWindow& w) const {
    static constexpr std::string_view kNames[] = {
        "OkButton", "YesButton", "NoButton", "CancelButton", "Back",
        "Cancel",   "Ok",        "OK",       "Yes",          "No"};
    const std::string& name = go->name();
    if (std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames) ||
        name.ends_with("Back") || name.ends_with("BackButton") || IsCloseButton(go, closeTexts_))
      return true;
    return CaptionedWith(go, wayOutTexts_) || SendsClose(go, w);
  }

  // An open window that asks for the player, with buttons of its own shown,
  // none of which closes it. A window that closes itself goes by on its
  // own; under the tutorial's mask the free control leads on.
  void WaysOut() {
    if (!masks_.empty()) return;
    std::vector<int> buttons(windows_.size(), 0), ways(windows_.size(), 0);
    for (const GameObject* button : shownButtons_) {
      const int inner = WindowOf(button);
      if (inner < 0) continue;
      ++buttons[size_t(inner)];
      if (IsWayOut(button, windows_[size_t(inner)])) ++ways[size_t(inner)];
    }
    for (size_t i = 0; i < windows_.size(); ++i) {
      const GameObject* object = windows_[i].object;
      const auto* window = object->GetComponent<MessageWindow>();
      if (buttons[i] == 0 || ways[i] > 0 || (window && window->autoCloseTime > 0) ||
          KeptOpenByItsRule(object))
        continue;
      Report("close", PathOf(object) + " offers no way out: none of its " +
                          std::to_string(buttons[i]) + " buttons closes it");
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
