// The post office's scene data in the house: its entrance, the post office
// window, the four request slots with the choice box, the received foods
// and the not-enough-level notice.

#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "social/post_office.h"
#include "social/social_scenes.h"

namespace {

using dialog_parts::Button;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;
using social_scenes::Window;

GameObject* Mark(GameObject* parent, const std::string& name, const std::string& sprite, int size,
                 engine::Vector3 at, int depth) {
  GameObject* mark = dialog_widgets::Sprite(parent, name, sprite, size, size, depth)->gameObject();
  mark->transform().set_localPosition(at);
  mark->SetActive(false);
  return mark;
}

Label* TextAt(GameObject* parent, const std::string& name, int size, engine::Vector3 at,
              int depth) {
  Label* label = dialog_widgets::Text(parent, name, "", size, depth);
  label->transform().set_localPosition(at);
  return label;
}

void BuildSlots(PostManager* post, GameObject* body) {
  for (int i = 0; i < 4; ++i) {
    GameObject* slot =
        Button(body, "RequestItem" + std::to_string(i + 1), "", 90,
               {-165.0f + 110.0f * float(i), 170, 0}, nullptr, "Select", {0.95f, 0.9f, 0.8f, 1});
    auto* row = slot->AddComponent<RequestItemRow>();
    slot->GetComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(slot, "Select"));
    row->index = i;
    row->boxCollider = slot->GetComponent<engine::BoxCollider2D>();
    row->requestIcon = dialog_widgets::Sprite(slot, "Icon", "item_1", 64, 64, kDepth + 4);
    row->requestIcon->gameObject()->SetActive(false);
    row->selectObject = Mark(slot, "Select", "ranking_star", 24, {35, 35, 0}, kDepth + 6);
    row->lockObject = Mark(slot, "Lock", "lock", 48, {0, 0, 0}, kDepth + 6);
    row->conditionObject = engine::ui::CreateChild(slot, "Condition");
    row->conditionObject->SetActive(false);
    row->conditionLabel = TextAt(row->conditionObject.get(), "Need", 16, {0, 0, 0}, kDepth + 7);
    row->runningObject = engine::ui::CreateChild(slot, "Running");
    row->runningObject->SetActive(false);
    row->timeLabel = TextAt(row->runningObject.get(), "Time", 16, {0, -60, 0}, kDepth + 7);
    post->requestItemList.emplace_back(row);
  }
}

void BuildChoiceBox(PostManager* post, GameObject* body) {
  GameObject* box = engine::ui::CreateChild(body, "RequestBox");
  box->transform().set_localPosition({0, 40, 0});
  post->requestBox = box;
  GameObject* base = engine::ui::CreateChild(box, "RequestBoxItem");
  base->transform().set_localPosition({-165, 0, 0});
  auto* item = base->AddComponent<RequestBoxItem>();
  Button(base, "Tap", "", 96, {0, 0, 0}, base, "Click", {1, 1, 1, 1});
  item->icon = dialog_widgets::Sprite(base, "Icon", "item_1", 56, 56, kDepth + 4);
  item->nameLabel = TextAt(base, "Name", 14, {0, -40, 0}, kDepth + 5);
  item->numLabel = TextAt(base, "Num", 16, {30, 30, 0}, kDepth + 5);
  base->SetActive(false);
  box->SetActive(false);
  post->requestBoxItemBase = item;
}

void BuildReceived(PostManager* post, GameObject* owner) {
  MessageWindow* got =
      Window(owner, "RequestGetItemWindow", "Foods received", 440, 320, kDepth + 20);
  post->getItemWindow = got;
  GameObject* base = engine::ui::CreateChild(got->gameObject(), "RequestGetItem");
  base->transform().set_localPosition({0, 20, 0});
  auto* row = base->AddComponent<RequestGetItem>();
  row->icon = dialog_widgets::Sprite(base, "Icon", "item_1", 72, 72, kDepth + 24);
  row->nameLabel = TextAt(base, "Name", 18, {0, -55, 0}, kDepth + 24);
  Button(base, "VisitButton", "Visit", 90, {0, -90, 0}, base, "Visit", {0.3f, 0.55f, 0.8f, 1});
  base->SetActive(false);
  post->requestGetItemBase = row;
}

}  // namespace

void BuildPostOffice(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "PostManager");
  auto* post = owner->AddComponent<PostManager>();

  GameObject* entrance =
      dialog_widgets::Button(uiRoot, "PostButton", "Post", 110, 60, 40, {0.8f, 0.4f, 0.35f, 1});
  entrance->transform().set_localPosition({-50, -250, 0});
  entrance->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(owner, "Click"));
  post->flagObject = Mark(entrance, "Flag", "ranking_star", 24, {45, 25, 0}, 42);

  MessageWindow* window = Window(owner, "PostWindow", "Post office", 400, 420);
  post->postWindow = window;
  Button(window->gameObject(), "RequestButton", "Ask for food", 240, {0, 60, 0}, owner,
         "OpenRequestWindow");

  MessageWindow* requests = Window(owner, "RequestWindow", "Ask for food", 500, 660, kDepth + 10);
  post->requestWindow = requests;
  BuildSlots(post, requests->gameObject());
  BuildChoiceBox(post, requests->gameObject());
  Button(requests->gameObject(), "SendButton", "Send", 160, {0, -200, 0}, owner, "Request",
         {0.35f, 0.6f, 0.3f, 1});

  post->levelWindow = Window(owner, "PostLevelWindow", "From level 3", 360, 240, kDepth + 10);
  BuildReceived(post, owner);
}
