/*
 * Opening builds a separate panel under the root object, with a blocker, a background and one
 * label per item; closing destroys it. The blocker and the labels carry a PopupChoice that refers
 * back to the list's owner, so a click on one leads to Close and then set_value. OpenLists records
 * the owners as Refs, and Close takes the entry out again.
 */
#include "engine/ui/popup_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"

namespace engine::ui {
namespace {

std::vector<Ref<PopupList>>& OpenLists() {
  static std::vector<Ref<PopupList>> open;
  return open;
}

// One row of an open list, or (index -1) the screen behind it.
class PopupChoice : public Behaviour {
 public:
  Ref<PopupList> owner;
  int index = -1;
  void OnClick() {
    PopupList* list = owner.get();
    if (!list) return;
    // The text is copied before Close, which destroys the object this choice sits on. Closing
    // first also means isOpen() is already false when onChange runs. The blocker's -1, or an index
    // past the end of items, picks the present value, for which set_value runs no onChange.
    std::string chosen =
        index >= 0 && index < int(list->items.size()) ? list->items[index] : list->value();
    list->Close();
    list->set_value(chosen);
  }
  const MethodTable* GetMethods() const override {
    static const MethodTable table(Behaviour::GetMethods(),
                                   {Method("OnClick", &PopupChoice::OnClick)});
    return &table;
  }
};

}  // namespace

PopupList* PopupList::current = nullptr;

bool PopupList::IsAnyPopupOpen() {
  return std::any_of(OpenLists().begin(), OpenLists().end(),
                     [](const Ref<PopupList>& p) { return p && p->isOpen(); });
}

void PopupList::set_value(std::string v) {
  // The caption is written before the comparison, so it is refreshed even when the value stays the
  // same.
  if (Label* l = textLabel.get()) l->set_text(v);
  if (v == value_) return;
  value_ = std::move(v);
  ExecuteAs(current, this, onChange);
}

void PopupList::Start() {
  if (!GetComponent<Collider2D>()) FitCollider(GetComponent<Widget>());
  // Assigned directly and not through set_value, so taking the default does not run onChange. A
  // value set before Start is kept.
  if (value_.empty() && !items.empty()) value_ = items.front();
  if (Label* l = textLabel.get()) l->set_text(value_);
}

void PopupList::OnCloned(const CloneMap& map) {
  textLabel = map.Map(textLabel);
  RemapTargets(onChange, map);
  list_.reset();  // the copy starts closed
}

void PopupList::Open() {
  if (isOpen() || !gameObject()) return;
  GameObject* rootObject = transform().root()->gameObject();
  auto* root = rootObject->GetComponent<UiRoot>();
  int screen = root ? root->manualHeight : UiRoot::kDefaultHeight;

  GameObject* list = CreateChild(rootObject, "Drop-down List");
  list->AddComponent<Panel>()->depth = kListDepth;
  // A blocker over the whole screen closes the list.
  TextureWidget* blocker = SolidBox(list, "Blocker", Color::clear(), screen * 4, screen * 4);
  FitCollider(blocker);
  blocker->gameObject()->AddComponent<PopupChoice>()->owner = this;

  Widget* self = GetComponent<Widget>();
  Rect r = self ? self->drawingDimensions() : Rect{};
  int width = std::max(1, int(r.width));
  int height = int(itemHeight * items.size());
  // The widget's bottom-left corner goes through world space into the root's units, because the
  // list hangs under the root and not under this object.
  Vector3 below = rootObject->transform().InverseTransformPoint(
      transform().TransformPoint({r.xMin(), r.yMin(), 0}));
  TextureWidget* back = SolidBox(list, "Background", backgroundColor, width, height);
  back->pivot = Pivot::TopLeft;
  back->depth = 1;
  back->transform().set_localPosition(below);
  for (size_t i = 0; i < items.size(); ++i) {
    auto* label = AddChild<Label>(back->gameObject(), items[i]);
    label->pivot = Pivot::Left;
    label->depth = 2;
    label->fontSize = fontSize;
    label->color = textColor;
    label->SetDimensions(width - 8, int(itemHeight));
    label->set_text(items[i]);
    // The label's pivot is on its left edge, so y is the middle of row i: with itemHeight 40, row
    // 0 sits at -20 and row 1 at -60.
    label->transform().set_localPosition({8, -itemHeight * (i + 0.5f), 0});
    FitCollider(label);
    auto* choice = label->gameObject()->AddComponent<PopupChoice>();
    choice->owner = this;
    choice->index = int(i);
  }
  list_ = list;
  OpenLists().push_back(Ref<PopupList>(this));
}

void PopupList::Close() {
  // This also drops entries whose owner is gone. With no list open the rest changes nothing, so
  // OnDisable can call Close in either state.
  std::erase_if(OpenLists(), [this](const Ref<PopupList>& p) { return !p || p == this; });
  if (GameObject* list = list_.get()) {
    list->SetActive(false);  // gone from touches and drawing now
    Destroy(list);
  }
  list_.reset();
}

void PopupList::OnClick() {
  isOpen() ? Close() : Open();
}

const MethodTable* PopupList::GetMethods() const {
  static const MethodTable table(Behaviour::GetMethods(), {Method("OnClick", &PopupList::OnClick)});
  return &table;
}

}  // namespace engine::ui
