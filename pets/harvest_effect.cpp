/*
 * Launches pooled icons along tweened paths and takes them back when they land. Start puts the
 * template and its clones into itemList, where an inactive object means a free item.
 * SetHarvestEffect walks that list, sets up and activates free items, and starts a move tween that
 * calls EffectEnd by name. EffectEnd deactivates the item, which returns it to the pool, then runs
 * its action and releases its coins.
 */
#include "pets/harvest_effect.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/reset_static.h"
#include "shell/cat_atlas_list.h"
#include "shell/main_manager.h"
#include "town/city_header.h"

namespace {
struct State {
  engine::Ref<HarvestEffect> instance;
};

// Names other than the three listed fall back to the normal atlas, and fixed names stand in while
// no atlas list is available.
std::string Atlas(const std::string& name) {
  const MainManager* m = MainManager::instance();
  const CatAtlasList* list = m ? m->catAtlasList.get() : nullptr;
  if (!list)
    return name == "Shop"     ? "shop"
           : name == "Shop_2" ? "shop_2"
           : name == "Item"   ? "item"
                              : CatAtlasList::kNormalAtlas;
  if (name == "Shop") return list->shopAtlas;
  if (name == "Shop_2") return list->shop2Atlas;
  if (name == "Item") return list->itemAtlas;
  return list->normalAtlas;
}
}  // namespace

HarvestEffect* HarvestEffect::Instance() {
  return ResetStatic<State>().instance.get();
}

void HarvestEffect::Start() {
  // Set before the template check, so Instance() works even when there is nothing to clone.
  ResetStatic<State>().instance = this;
  if (!itemBase) return;
  itemBase->gameObject()->SetActive(false);
  // The template is itself a pool item: 1 + 99 clones = 100.
  itemList.emplace_back(itemBase);
  Create(CreateNum);
}

void HarvestEffect::OnDestroy() {
  // An effect that has already been replaced must not clear its successor's entry.
  if (Instance() == this) ResetStatic<State>().instance = nullptr;
}

void HarvestEffect::Create(int count) {
  if (!itemBase) return;
  engine::Transform& base = itemBase->transform();
  for (int i = 0; i < count; ++i) {
    HarvestEffectItem* item = engine::Instantiate(itemBase.get(), base.parent());
    item->transform().set_localScale(base.localScale());
    item->transform().set_localEulerAngles(base.localEulerAngles());
    item->transform().set_localPosition(base.localPosition());
    // A copy of a flying template would be born busy: every new item is free.
    item->gameObject()->SetActive(false);
    item->coinNum = 0;
    item->finishAction = nullptr;
    itemList.emplace_back(item);
  }
}

bool HarvestEffect::SetHarvestEffect(int count, engine::tween::EaseType moveEase,
                                     engine::tween::EaseType scaleEase, EffectType type,
                                     const std::string& spriteName, int shownNumber,
                                     bool numberOnly, engine::Vector3 start,
                                     engine::Vector3 startScale, float tweenTime,
                                     std::function<void()> finishAction, int coinNum,
                                     const std::string& atlasName) {
  engine::GameObject* target = type == EffectType::Box    ? boxObject.get()
                               : type == EffectType::Coin ? coinObject.get()
                                                          : nullptr;
  const std::string atlas = Atlas(atlasName);
  // Keeps the request within 1 to 10, so 0 becomes 1 and 25 becomes 10; the growth step below
  // relies on this upper bound.
  count = std::clamp(count, 1, HarvestNum);
  int launched = 0;
  // The pool only grows here, after the walk.
  for (const auto& ref : itemList) {
    HarvestEffectItem* item = ref.get();
    if (!item || item->gameObject()->activeSelf()) continue;
    const int j = launched;
    engine::Transform& t = item->transform();
    t.set_position(start);
    // Icons are scattered by up to 10 local units on each axis so they don't overlap; a rising
    // item starts exactly at the given point.
    if (type != EffectType::Up) {
      engine::Vector3 p = t.localPosition();
      p.x += engine::Random::Range(-XPosRand, XPosRand);
      p.y += engine::Random::Range(-YPosRand, YPosRand);
      t.set_localPosition(p);
    }
    if (item->sprite) {
      item->sprite->transform().set_localScale(startScale);
      item->sprite->atlas = atlas;
      item->sprite->set_spriteName(spriteName);
    }
    // Each icon gets its own copy, so a request for three icons runs the action three times, once
    // per landing.
    item->finishAction = finishAction;
    item->gameObject()->SetActive(true);
    if (item->num) {
      const bool shown = j == 0 && !numberOnly && shownNumber > 0;
      // Set both ways, because a reused item may still have its label visible from an earlier
      // flight.
      item->num->gameObject()->SetActive(shown);
      if (shown) item->num->set_text(std::string("+").append(std::to_string(shownNumber)));
    }
    // Read after the scatter, so the path is measured from where the icon really starts.
    const engine::Vector3 here = t.position();
    std::vector<engine::Vector3> path;
    if (target) {
      const engine::Vector3 to = target->transform().position();
      engine::Vector3 mid = (to + here) * 0.5f;
      // Bends the path sideways by at most 30 * 0.0025 = 0.075 world units, so the icons don't all
      // follow one line.
      mid.x += engine::Random::Range(-XRand, XRand) * SideScale;
      path = {mid, to};
    } else if (type == EffectType::Up) {
      const engine::Vector3 end{here.x, here.y + UpHeight, here.z};
      path = {(here + end) * 0.5f, end};
    } else {
      path = {engine::Vector3{}, engine::Vector3{}};
    }
    engine::tween::TweenArgs move;
    move.path = path;
    move.time = tweenTime;
    // The first icon leaves at once and the tenth after 9 * 0.05 = 0.45 s.
    move.delay = float(j) * DelayTime;
    move.easeType = moveEase;
    // Must match the name registered in HarvestEffectItem::GetMethods; without that call the item
    // would stay active and never be free again.
    move.onComplete = "EffectEnd";
    engine::tween::MoveTo(item->gameObject(), move);
    if (item->sprite) {
      engine::tween::TweenArgs scale;
      scale.Set({1, 1, 1});
      // Full size is reached 0.1 s before landing: after 0.4 s of a 0.5 s flight.
      scale.time = tweenTime - 0.1f;
      scale.delay = move.delay;
      scale.easeType = scaleEase;
      scale.isLocal = true;
      engine::tween::ScaleTo(item->sprite->gameObject(), scale);
    }
    // The other icons keep the 0 left by Create or by their last landing, so the sum is paid once
    // however many fly.
    if (j == 0) item->coinNum = coinNum;
    if (++launched == count) {
      // This nested request may grow itemList and so invalidate the loop's iterators; the return
      // right after it is required.
      if (numberOnly) SetHarvestEffectNumOnly(start, startScale, shownNumber);
      return true;
    }
  }
  // A partly met request is neither completed nor repeated: with 3 free items and 5 asked, 3 fly
  // and the other 2 are dropped.
  if (launched > 0) return false;
  const size_t before = itemList.size();
  Create(GrowNum);
  // Nothing could be added (no template): give up instead of asking again.
  if (itemList.size() == before) return false;
  // Ten new free items cover any clamped count, so this repeats only once.
  SetHarvestEffect(count, moveEase, scaleEase, type, spriteName, shownNumber, numberOnly, start,
                   startScale, TweenTime, std::move(finishAction), coinNum, atlasName);
  return false;
}

void HarvestEffect::SetHarvestEffectNumOnly(engine::Vector3 start, engine::Vector3 startScale,
                                            int shownNumber) {
  // Passes numberOnly as false, which both shows the label and keeps the two methods from calling
  // each other endlessly.
  SetHarvestEffect(1, engine::tween::EaseType::Linear, engine::tween::EaseType::EaseOutBack,
                   EffectType::Up, "", shownNumber, false, start, startScale, NumOnlyTweenTime,
                   nullptr, 0, "");
}

void HarvestEffectItem::EffectEnd() {
  gameObject()->SetActive(false);
  if (finishAction) {
    // The member is emptied before the call, so an action that reuses this already free item can
    // store a new callback without losing it.
    auto action = std::move(finishAction);
    finishAction = nullptr;
    action();
  }
  if (coinNum > 0) {
    // Undoes the amount held back from the counter: 73 held plus -73 gives 0.
    CityHeader::AddMinusCoin(-coinNum);
    coinNum = 0;
  }
}

// Points the clone at its own icon and label; otherwise it would go on driving the template's.
void HarvestEffectItem::OnCloned(const engine::CloneMap& map) {
  sprite = map.Map(sprite);
  num = map.Map(num);
}

const engine::MethodTable* HarvestEffectItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("EffectEnd", &HarvestEffectItem::EffectEnd)});
  return &table;
}
