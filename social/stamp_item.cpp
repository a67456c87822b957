/*
 * Fills a cell with a stamp picture, from a stamp record or from a shop row. A shop row is
 * resolved to its first stamp and then takes the same path as a list entry, ending in a copy of
 * the picture under the holder. The cell keeps two ids: stampId for the picture, id for what a
 * click reports.
 */
#include "social/stamp_item.h"

#include "framework/resources.h"
#include "framework/widget_sprite_animation.h"
#include "social/stamp_shop_window.h"

namespace {
// A holder outside any widget sits in a window, over its frame.
constexpr int kLooseDepth = 120;
}  // namespace

bool PutStamp(engine::GameObject* parent, int stampId) {
  if (!parent) return false;
  auto& children = parent->transform();
  // Counting down keeps the remaining indices valid even if Destroy detaches a child at once.
  for (int i = int(children.childCount()) - 1; i >= 0; --i)
    engine::Destroy(children.GetChild(i)->gameObject());
  engine::GameObject* picture = StampShopWindow::LoadStampObject(stampId);
  if (!picture) return false;
  engine::GameObject* copy = engine::Instantiate(picture, &parent->transform());
  // Over the cell or window that holds it.
  int depth = kLooseDepth;
  // Starts at the parent itself and stops at the nearest widget: depth 10 there puts the copy's
  // widgets at 12, none at all gives 122.
  for (engine::Transform* t = &parent->transform(); t; t = t->parent())
    if (auto* widget = t->gameObject()->GetComponent<engine::ui::Widget>()) {
      depth = widget->depth;
      break;
    }
  for (auto* widget : copy->GetComponentsInChildren<engine::ui::Widget>(true))
    widget->depth = depth + 2;
  copy->SetActive(true);
  return true;
}

bool StampItem::CreateStamp(int stamp) {
  return PutStamp(stampParent.get(), stamp);
}

bool StampItem::InitializeList(const std::optional<friend_records::StampDto>& stamp) {
  if (!stamp || stamp->needVer > friend_records::kAppVersion) return false;
  if (stampId == stamp->id) return true;
  stampId = id = stamp->id;
  if (!CreateStamp(stamp->id)) return false;
  if (stampParent)
    for (auto* animation : stampParent->GetComponentsInChildren<WidgetSpriteAnimation>(true))
      animation->set_enabled(false);
  if (animationObject) animationObject->SetActive(stamp->animation != 0);
  return true;
}

std::string StampItem::MoneySprite(int moneyType) {
  switch (moneyType) {
    case 0:
      return "coin";
    case 1:
      return "diamond";
    // InitializeShop admits only 0 to 2, so from there this means 2.
    default:
      return "coin_omedeto";
  }
}

bool StampItem::InitializeShop(const std::optional<friend_records::StampShopDto>& row) {
  if (!row || row->needVer > friend_records::kAppVersion || row->moneyType < 0 ||
      row->moneyType > 2)
    return false;
  id = row->id;
  const std::vector<int> ids = ConvertToIntList(row->stampId);
  if (ids.empty() || !InitializeList(StampShopWindow::GetStampDto(ids.front()))) return false;
  // InitializeList may have set id to the stamp's: row 7 with first stamp 12 must end with stampId
  // 12 and id 7, so that Click passes 7.
  id = row->id;
  if (moneyTypeSprite) moneyTypeSprite->set_spriteName(MoneySprite(row->moneyType));
  if (moneyLabel) moneyLabel->set_text(std::to_string(row->money));
  // An isBuy other than 0 or 1 hides the sold-out mark but still disables the button.
  if (soldOutObject) soldOutObject->SetActive(row->isBuy == 1);
  if (buttonCollider) buttonCollider->set_enabled(row->isBuy == 0);
  return true;
}

void StampItem::SetCheck(bool on) {
  if (checkMark) checkMark->SetActive(on);
}

void StampItem::Click() {
  if (clickAction) clickAction(id);
}

std::vector<int> StampItem::ConvertToIntList(const std::string& text) {
  return StampShopWindow::ConvertToIntList(text);
}

const engine::MethodTable* StampItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &StampItem::Click)});
  return &table;
}
