/*
 * Fills in the board's templates for effects, boss gauge, line arrows, black hole and lock door,
 * and connects score doors to the releases. BuildGimmickTemplates does the setup in one pass; its
 * helpers create children under the board and store them in the board's own fields. Most templates
 * are left inactive. The arrows are set up on blockBase itself, so this must run before the board
 * copies its cells from it. OpenScoreDoorsBySampleScore is separate and only registers a callback.
 */
#include "board/gimmick_templates.h"

#include <memory>
#include <string>

#include "board/block_effect_manager.h"
#include "board/block_effects.h"
#include "board/block_manager.h"
#include "board/board_parts.h"
#include "board/clover.h"
#include "engine/ui/ui_root.h"
#include "shell/breath_move.h"

namespace {
constexpr int kEffectDepth = 15;
constexpr int kEffectPixels = 56;

engine::ui::SpriteWidget* Picture(engine::GameObject* parent, const std::string& name, int depth,
                                  int w, int h) {
  auto* s = engine::ui::AddChild<engine::ui::SpriteWidget>(parent, name);
  s->depth = depth;
  s->SetDimensions(w, h);
  return s;
}

// Set not to loop, so a burst plays once and ends after 0.3 seconds.
engine::ParticleSystem* Burst(engine::GameObject* parent) {
  auto* p = engine::ui::AddChild<engine::ParticleSystem>(parent, "Particle");
  p->loop = false;
  p->duration = 0.3f;
  return p;
}

// An inactive template with its picture (and burst where the kind has one).
template <class T>
T* Effect(engine::GameObject* layer, const std::string& name, bool burst = false) {
  auto* e = engine::ui::AddChild<T>(layer, name);
  e->sprite = Picture(e->gameObject(), "Sprite", kEffectDepth, kEffectPixels, kEffectPixels);
  // The requires test lets the same template serve kinds that have no particle member; for those
  // the line is dropped at compile time, even if burst is true.
  if constexpr (requires { e->particle; })
    if (burst) e->particle = Burst(e->gameObject());
  e->gameObject()->SetActive(false);
  return e;
}

void BuildEffects(BlockManager* board) {
  engine::GameObject* layer = engine::ui::CreateChild(board->blockScale, "Effects");
  board->releaseEffect = Effect<ReleaseEffect>(layer, "ReleaseEffect", true);
  board->typeChangeEffect = Effect<TypeChangeEffect>(layer, "TypeChangeEffect", true);
  board->lineXReleaseEffect = Effect<LineReleaseEffect>(layer, "LineXReleaseEffect");
  // Replaces the square size given by Effect, since a line effect is a wide, flat strip.
  board->lineXReleaseEffect->sprite->SetDimensions(70, 24);
  board->lineXReleaseEffect->sprite->set_spriteName("effect_line");
  board->lineYReleaseEffect = Effect<LineReleaseEffect>(layer, "LineYReleaseEffect");
  board->lineYReleaseEffect->sprite->SetDimensions(70, 24);
  board->lineYReleaseEffect->sprite->set_spriteName("effect_line");
  // The sweep stretches along the object's own x axis.
  board->lineYReleaseEffect->transform().set_localEulerAngles({0, 0, 90});
  board->nineReleaseEffect = Effect<NineReleaseEffect>(layer, "NineReleaseEffect");
  board->rainbowBlockEffect = Effect<RainbowBlockEffect>(layer, "RainbowBlockEffect");
  board->damageEffect = Effect<DamageEffect>(layer, "DamageEffect");
  board->timeBombBlockEffect = Effect<TimeBombBlockEffect>(layer, "TimeBombBlockEffect");
  board->timeBombBlockEffect->blockManager = board;
  auto* enemy = Effect<EnemyExplosion>(layer, "EnemyExplosion", true);
  // Up a little, then off the bottom of the screen.
  enemy->positionYCurve = [](float t) { return 2 * t * (0.5f - t); };

  auto* maker = engine::ui::AddChild<BlockEffectManager>(board->gameObject(), "BlockEffectManager");
  maker->blockManager = board;
}

void BuildBossGauge(BlockManager* board) {
  // Slot 0 is the container's left; one gauge alone shows in the middle.
  engine::GameObject* row = engine::ui::CreateChild(board->gameObject(), "BossGauges");
  row->transform().set_localPosition({-BlockManager::bossGaugeSpanX, 430, 0});
  auto* g = engine::ui::AddChild<BossGauge>(row, "BossGauge");
  // Cancels the offset of the row, so the original itself stands at x = 0.
  g->transform().set_localPosition({BlockManager::bossGaugeSpanX, 0, 0});
  g->face = Picture(g->gameObject(), "Face", 20, 64, 64);
  g->gauge = Picture(g->gameObject(), "Gauge", 20, 80, 12);
  g->gauge->set_spriteName("gauge_boss");
  // Filled lets the bar be shown in part without squeezing its picture.
  g->gauge->type = engine::ui::SpriteWidget::Type::Filled;
  g->gauge->transform().set_localPosition({0, -40, 0});
  board->bossGaugeOriginal = g;
}

// Arrows start hidden (the line step shows the moving ones) and pulse.
void PrepareLineMarks(BlockManager* board) {
  Block* cell = board->blockBase;
  if (!cell || !cell->lineSprite) return;
  cell->lineSprite->set_spriteName("block_32_2");
  for (engine::ui::SpriteWidget* arrow : {cell->lineXSprite, cell->lineYSprite}) {
    if (!arrow) continue;
    arrow->set_spriteName("direction_1");
    arrow->SetDimensions(24, 24);
    auto* pulse = arrow->gameObject()->AddComponent<BreathMoveColor>();
    pulse->uiSpriteTarget = arrow;
    // Nearly transparent white, the other end of the pulse.
    pulse->aimColor = {1, 1, 1, 0.3f};
    pulse->speed = 2;
    arrow->gameObject()->SetActive(false);
  }
  // Unmirrored arrows point to the right and down, off the cell's centre.
  if (cell->lineXSprite) cell->lineXSprite->transform().set_localPosition({22, 0, 0});
  if (cell->lineYSprite) {
    cell->lineYSprite->transform().set_localPosition({0, -22, 0});
    // The picture points right, so a quarter turn clockwise makes it point down.
    cell->lineYSprite->transform().set_localEulerAngles({0, 0, -90});
  }
}
}  // namespace

void BuildGimmickTemplates(BlockManager* board) {
  // The effects hang under blockScale, so without it nothing at all is set up.
  if (!board || !board->blockScale) return;
  BuildEffects(board);
  BuildBossGauge(board);
  PrepareLineMarks(board);
  if (board->_cloverBase) board->_cloverBase->gameObject()->SetActive(false);
  if (board->blackHoleSpriteBase) {
    // The picture is set on the template once, before it is hidden.
    board->blackHoleSpriteBase->sprite->set_spriteName(board->spriteNameBlackHole);
    board->blackHoleSpriteBase->gameObject()->SetActive(false);
  }
  if (board->lockDoorBase) {
    board->lockDoorBase->lockFieldSpriteBase->SetDimensions(70, 70);
    board->lockDoorBase->lockFieldSpriteBase->set_spriteName("block_38_1");
    board->lockDoorBase->gameObject()->SetActive(false);
  }
}

// Keeps its own running total of the release scores, starting at 0 when called, and hands it to
// the doors after each release. Call it once per board: a second call adds another callback with a
// total of its own.
void OpenScoreDoorsBySampleScore(BlockManager* board) {
  if (!board) return;
  // Shared because the callback outlives this function and may be copied; all copies then add to
  // the same total.
  auto total = std::make_shared<int>(0);
  board->blockReleaseFuncs.push_back([board, total] {
    *total += board->releaseScore;
    board->BreakDoor(nullptr, *total, int(LockDoor::LockType::Score));
  });
}
