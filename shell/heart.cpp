/*
 * Keeps a row of heart sprites in step with the player's lives and runs two tweened effects on it.
 * Start clones the templates, and Update then reads the life count and free-play state each frame.
 * A spent life passes from PlayAnimation through the flight tween to PlayParticle, whose spin
 * tween finally calls the method the caller named. Bought lives begin as a static request flag
 * that Update consumes; BuyHeartAnime launches them and PlaySound counts each one down on landing.
 * Tweens reach these methods by name, so the names must match the table in GetMethods.
 */
#include "shell/heart.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/tween/tween.h"
#include "framework/reset_static.h"
#include "shell/header_links.h"
#include "shell/main_manager.h"
#include "shell/shell_links.h"
#include "state/save_data.h"

namespace {

struct Shared {
  int heartAnimeNum = 0;
  bool buyHeartAnimeFlag = false;
};
Shared& S() {
  return ResetStatic<Shared>();
}

int Lives() {
  return header_links::Record().chancePoint;
}

void PlayHeatSound() {
  if (MainManager* manager = MainManager::instance())
    manager->PlaySound(MainManager::Sound("HeatSound"));
}

// A copy of `widget`'s object under the parent of `place`, with its local
// placement.
engine::ui::SpriteWidget* CopyInPlace(engine::ui::SpriteWidget* widget,
                                      engine::ui::SpriteWidget* place, const std::string& name) {
  engine::Transform& from = place->transform();
  engine::ui::SpriteWidget* copy = engine::Instantiate(widget, from.parent());
  engine::Transform& to = copy->transform();
  to.set_localScale(from.localScale());
  to.set_localEulerAngles(from.localEulerAngles());
  to.set_localPosition(from.localPosition());
  copy->gameObject()->set_name(name);
  return copy;
}

// Puts `ps` at the local x and y of `at`, in front of it, under `parent`.
void PlaceParticle(engine::ParticleSystem* ps, engine::Transform* parent, engine::Vector3 at) {
  // The parent is set first because the position that follows is local to it; a null parent leaves
  // the present one.
  if (parent) ps->transform().SetParent(parent);
  ps->transform().set_localPosition({at.x, at.y, -500});
}

}  // namespace

int& Heart::HeartAnimeNum() {
  return S().heartAnimeNum;
}

bool Heart::BuyHeartAnimeFlag() {
  return S().buyHeartAnimeFlag;
}

// A true request made in any other scene is dropped, not kept for later.
void Heart::BuyHeartAnimeFlag(bool request) {
  if (!request) {
    S().buyHeartAnimeFlag = false;
    return;
  }
  const std::string scene = engine::Scenes::GetActiveSceneName();
  if (scene == "Cage" || scene == "StageSelect000") S().buyHeartAnimeFlag = true;
}

void Heart::Start() {
  const int lives = Lives();
  // Without both templates heartList gets no copies.
  if (heartBase && heartFrame) {
    for (int i = 0; i < kHearts; ++i) {
      const std::string n = std::to_string(i + 1);
      // Each copy lands exactly on the template, so the row is not spread out here.
      engine::ui::SpriteWidget* heart = CopyInPlace(heartBase.get(), heartBase.get(), "heart_" + n);
      heartList.emplace_back(heart);
      // Overwritten on each turn, so it ends up holding the fifth frame.
      heartFrameTemp = CopyInPlace(heartFrame.get(), heartBase.get(), "heart_frame_" + n);
      heart->gameObject()->SetActive(i < lives);
    }
    heartBase->gameObject()->SetActive(false);
    heartFrame->gameObject()->SetActive(false);
  }
  // Drops a count left by an earlier row, whose hearts can no longer land in this one.
  HeartAnimeNum() = 0;
  for (const auto& bought : buyHeartList)
    if (bought) bought->gameObject()->SetActive(false);
}

void Heart::Update() {
  // With no save data the last known value stays.
  if (SaveData* owner = SaveData::instance()) stageFree = owner->data.stageFreeTimer > 0;
  const int lives = Lives();
  for (int i = 0; i < static_cast<int>(heartList.size()); ++i) {
    engine::ui::SpriteWidget* heart = heartList[i].get();
    if (!heart) continue;
    heart->gameObject()->SetActive(i < lives);
    // Each filled heart moves the marker, so the last one wins: with 2 lives it takes the x of
    // heartList[1]. With no lives it stays where it was; y and z are never changed.
    if (i < lives && heartFree) {
      engine::Vector3 p = heartFree->transform().localPosition();
      p.x = heart->transform().localPosition().x;
      heartFree->transform().set_localPosition(p);
    }
  }
  const bool isFree = free || stageFree;
  // Runs after the loop, which has just hidden heart 1 if there are no lives.
  if (isFree && !heartList.empty() && heartList[0]) heartList[0]->gameObject()->SetActive(true);
  if (heartFree) heartFree->gameObject()->SetActive(isFree);
  if (S().buyHeartAnimeFlag) {
    // Cleared before the call, so one request plays once.
    S().buyHeartAnimeFlag = false;
    BuyHeartAnime();
  }
}

void Heart::PlayAnimation(engine::GameObject* target, const std::string& method,
                          engine::GameObject* destination, bool isFree) {
  // Kept in fields because PlayParticle needs them only when the flight ends.
  targetObject = target;
  targetFunc = method;
  fallTarget = destination;
  if (animeFilter && !animeFilter->activeSelf()) animeFilter->SetActive(true);
  if (heartList.empty()) return;
  // 7 lives give 6, clamped to 4; 0 lives give -1, clamped to 0. The empty check above keeps the
  // upper bound from falling below the lower one, which std::clamp does not allow.
  const int n = std::clamp(Lives() - 1, 0, static_cast<int>(heartList.size()) - 1);
  engine::ui::SpriteWidget* heart = heartList[n].get();
  if (!heart) return;
  engine::ui::SpriteWidget* copy =
      CopyInPlace(heart, heart, "heart_" + std::to_string(n + 1) + "_copy");
  moveHeart = copy;
  copy->gameObject()->SetActive(true);
  // The copy was taken before the original fades, so it stays visible. Alpha is used on the
  // original because Update would switch a deactivated heart back on while the life still counts.
  if (isFree || stageFree)
    copy->set_spriteName("life_0");
  else
    heart->set_alpha(0);  // the life being spent
  if (heartLoopParticle) {
    // Positioned first under its present parent, then attached to the copy so the trail travels
    // with it.
    PlaceParticle(heartLoopParticle.get(), nullptr, copy->transform().localPosition());
    heartLoopParticle->transform().SetParent(&copy->transform(), true);
    heartLoopParticle->Play();
  }
  copy->depth = 30;

  engine::tween::TweenArgs move;
  if (destination) {
    const engine::Vector3 to = destination->transform().position();
    move.x = to.x;
    move.y = to.y;
  }
  move.time = 1.25f;
  move.easeType = engine::tween::EaseType::EaseInOutCubic;
  move.onComplete = "PlayParticle";
  move.onCompleteTarget = gameObject();
  engine::tween::MoveTo(copy->gameObject(), move);
  engine::tween::TweenArgs grow;
  // Grows to three times its size over the same 1.25 s as the flight, so both end together.
  grow.Set(copy->transform().localScale() * 3.0f);
  grow.time = 1.25f;
  grow.easeType = engine::tween::EaseType::EaseInCubic;
  engine::tween::ScaleTo(copy->gameObject(), grow);
}

void Heart::PlayParticle() {
  engine::ui::SpriteWidget* copy = moveHeart.get();
  if (!copy) return;
  StartParticle(copy->gameObject());
  PlayHeatSound();
  engine::tween::TweenArgs spin;
  spin.z = 720;
  spin.time = 0.3f;
  // The caller's method runs when the spin ends, 1.25 + 0.3 = 1.55 s after the start; the 1.5 s
  // shrink is still going on then.
  spin.onComplete = targetFunc;
  spin.onCompleteTarget = targetObject;
  engine::tween::RotateTo(copy->gameObject(), spin);
  engine::tween::TweenArgs shrink;
  shrink.Set({0, 0, 0});
  shrink.time = 1.5f;
  engine::tween::ScaleTo(copy->gameObject(), shrink);
}

void Heart::StartParticle(engine::GameObject* at) {
  if (!heartParticle || !at) return;
  // The burst goes under the copy's parent, not the copy, so the spin and shrink do not affect it.
  PlaceParticle(heartParticle.get(), at->transform().parent(), at->transform().localPosition());
  heartParticle->Play();
}

void Heart::BuyHeartAnime() {
  const int a = shell_links::CallOr(header_links::Hooks().lifeUpAddNum, 0);
  const engine::Vector3 base =
      heartBase ? heartBase->transform().localPosition() : engine::Vector3{};
  const float h = heartBase ? static_cast<float>(heartBase->height()) : 0;
  // Only the hearts that fly are counted, so every one of them lands the count back.
  int flying = 0;
  for (int k = 0; k < a && k < static_cast<int>(buyHeartList.size()); ++k) {
    engine::ui::SpriteWidget* bought = buyHeartList[k].get();
    if (!bought) continue;
    bought->gameObject()->SetActive(true);
    // Stacked downwards from the template: with y 20 and height 40 the hearts start at -20, -60
    // and -100.
    bought->transform().set_localPosition({base.x, base.y - (k + 1) * h, base.z});
    engine::tween::TweenArgs rise;
    rise.y = 0;
    rise.isLocal = true;
    rise.time = 0.5f;
    // Landings are 0.2 s apart: 0.5, 0.7 and 0.9 s for three hearts.
    rise.delay = 0.2f * k;
    rise.easeType = engine::tween::EaseType::EaseInCirc;
    rise.onComplete = "PlaySound";
    rise.onCompleteTarget = gameObject();
    engine::tween::MoveTo(bought->gameObject(), rise);
    ++flying;
  }
  HeartAnimeNum() = flying;
}

void Heart::PlaySound() {
  PlayHeatSound();
  if (buyHeartParticle) {
    buyHeartParticle->Clear();
    buyHeartParticle->Play();
  }
  // The floor at 0 covers a landing after Start has already reset the count.
  HeartAnimeNum() = std::max(HeartAnimeNum() - 1, 0);
}

const engine::MethodTable* Heart::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("Free", &Heart::Free),
                                             engine::Method("PlayParticle", &Heart::PlayParticle),
                                             engine::Method("PlaySound", &Heart::PlaySound),
                                         });
  return &table;
}
