/*
 * Drives the bar with two values: ratio, the fill on screen, and ratioPlus, the fill to reach.
 * Init sets both equal from the saved record, AddHaveStar moves ratioPlus and derives a step, and
 * Update walks ratio toward it and makes the call on arrival. Init has to run before AddHaveStar,
 * which divides by the needStar found there. While the two values are equal the bar is at rest.
 */
#include "play/level_meter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/header_links.h"
#include "shell/shell_links.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

void LevelMeter::Start() {
  if (shell_links::CallOr(shell_links::Hooks().visitMode, false)) {
    gameObject()->SetActive(false);
    return;
  }
  // Read on the first frame, not while building, so a creator can still set notStart after
  // BuildLevelMeter returns.
  if (!notStart) Init();
}

void LevelMeter::Init() {
  SaveData* owner = SaveData::instance();
  if (owner) owner->LoadLevel();
  const int level = owner ? owner->data.level : 1;
  if (levelNumLabel) levelNumLabel->set_text(std::to_string(level));
  ratio = 0;
  maxStart = owner && owner->levelMax;
  if (maxStart) {
    SetFill(1);
    if (levelMaxLabel) {
      levelMaxLabel->gameObject()->SetActive(true);
      levelMaxLabel->set_text("MAX");
    }
  } else if (owner && owner->currentLevel && owner->nextLevel) {
    // With 15 stars at level 2, and thresholds of 10 and 30, this gives 5 of 20 and a fill of
    // 0.25.
    haveStar = haveStarPlus = WorldManager::getStageStarsNumAll() - owner->currentLevel->star;
    needStar = owner->nextLevel->star - owner->currentLevel->star;
    if (needStar > 0) ratio = float(haveStar) / float(needStar);
    SetFill(ratio);
    if (levelMaxLabel) levelMaxLabel->set_text("");
  }
  // Equal values keep Update idle. At the top level both are 0 although the bar is drawn full.
  ratioPlus = ratio;
}

void LevelMeter::AddHaveStar(int add) {
  if (maxStart) {
    LevelMaxCheck();
    return;
  }
  haveStarPlus += add;
  // No span to the next level (rows missing or equal): dividing by it would
  // leave a fill that never arrives, and the result would never end.
  if (needStar <= 0) {
    ratio = ratioPlus = 1;
    SetFill(1);
    callMethod.Call();
    return;
  }
  ratioPlus = float(haveStarPlus) / float(needStar);
  // From 0.8 to 1.3 the step is 0.5 / 45, about 0.011 a frame.
  ratioSpeed = (ratioPlus - ratio) / float(RatioFrame);
  // Nothing to move: the frame step would never run to its call.
  if (ratioPlus == ratio) callMethod.Call();
}

void LevelMeter::Update() {
  // An exact float comparison works here because arrival copies ratioPlus into ratio.
  if (ratio == ratioPlus) return;
  ratio += ratioSpeed;
  if (ratio >= 1) {  // a level was passed
    // Both values drop by 1, so the distance left and the step stay valid: 1.01 toward 1.3 becomes
    // 0.01 toward 0.3.
    ratio -= 1;
    ratioPlus -= 1;
    if (SaveData* owner = SaveData::instance(); owner && levelNumLabel)
      levelNumLabel->set_text(std::to_string(owner->data.level));
    if (heartParticle) {
      heartParticle->gameObject()->SetActive(true);
      heartParticle->Play();
    }
    // LevelMaxCheck has already drawn the full bar and made the call; going on would draw the
    // remainder over it and call again.
    if (LevelMaxCheck()) return;
  }
  if (ratioPlus <= ratio) {
    // Settled before the call, so the code called back finds the meter at rest.
    ratio = ratioPlus;
    callMethod.Call();
  }
  SetFill(ratio);
}

bool LevelMeter::LevelMaxCheck() {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->levelMax) return false;
  Init();
  callMethod.Call();
  return true;
}

void LevelMeter::SetFill(float fill) {
  if (levelMeter) levelMeter->fillAmount = fill;
}

void LevelMeter::OnCloned(const engine::CloneMap& map) {
  // Points the clone at its own parts; otherwise it would drive those of the meter it was copied
  // from.
  levelNumLabel = map.Map(levelNumLabel);
  levelMaxLabel = map.Map(levelMaxLabel);
  levelMeter = map.Map(levelMeter);
  heartParticle = map.Map(heartParticle);
}

LevelMeter* BuildLevelMeter(engine::GameObject* parent, engine::Vector3 at, int depth) {
  using engine::ui::AddChild;
  using engine::ui::Label;
  engine::CreationBatch batch;  // the parts are set before any wakes
  engine::GameObject* go = engine::ui::CreateChild(parent, "LevelMeter");
  go->transform().set_localPosition(at);
  auto* meter = go->AddComponent<LevelMeter>();

  engine::ui::SolidBox(go, "Frame", {0.25f, 0.15f, 0.08f, 0.9f}, 150, 26)->depth = depth;
  auto* bar = AddChild<engine::ui::SpriteWidget>(go, "Meter");
  bar->set_spriteName("level_meter");
  bar->type = engine::ui::SpriteWidget::Type::Filled;
  bar->fillAmount = 0;
  bar->color = {1, 0.78f, 0.25f, 1};
  bar->SetDimensions(110, 16);
  bar->depth = depth + 1;
  bar->transform().set_localPosition({14, 0, 0});
  meter->levelMeter = bar;

  auto text = [&](const std::string& name, int size, engine::Vector3 p) {
    auto* label = AddChild<Label>(go, name);
    label->fontSize = size;
    label->depth = depth + 3;
    label->color = engine::Color::white();
    label->overflowMethod = Label::Overflow::ResizeFreely;
    label->transform().set_localPosition(p);
    return label;
  };
  meter->levelNumLabel = text("LevelNum", 20, {-58, 0, 0});
  meter->levelMaxLabel = text("LevelMax", 16, {14, 0, 0});

  auto* burst =
      engine::ui::CreateChild(go, "HeartParticle")->AddComponent<engine::ParticleSystem>();
  // The burst stays silent and inactive until Update passes a level and plays it.
  burst->playOnAwake = false;
  burst->loop = false;
  burst->duration = 0.3f;
  burst->startLifetime = 0.6f;
  burst->startColor = {1, 0.45f, 0.6f, 1};
  burst->gameObject()->SetActive(false);
  meter->heartParticle = burst;
  return meter;
}

void RegisterLevelMeterBar() {
  header_links::Hooks().addLevelMeter = [](engine::GameObject* bar) {
    BuildLevelMeter(bar, {20, 318, 0}, 20);
  };
}
