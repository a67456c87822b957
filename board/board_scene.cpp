/*
 * Builds a playable board's object tree in code instead of loading it, and registers a sample
 * scene that uses it. `BuildBoard` creates one hidden-until-needed or copyable template for each
 * kind of piece, hangs them under a common scaled and clipped object, and stores the pointers in
 * the `BlockManager`, which clones from them later. It does not start the board: the caller sets
 * whatever else it wants, such as the stalemate window, and then calls `Init`.
 */
#include "board/board_scene.h"

#include <string>

#include "board/board_parts.h"
#include "board/clover.h"
#include "board/gimmick_templates.h"
#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/message_window.h"

namespace {

// Distance between neighbouring cell centres. A 56-pixel block leaves a gap of 14 to the next one,
// and a 68-pixel plate shows 6 pixels on each side of its block while staying 2 clear of the next
// plate.
constexpr float kCellPitch = 70;
constexpr int kCellPixels = 56;   // the block and its overlays
constexpr int kPlatePixels = 68;  // the plate shows as a rim around the block

// Adds a square sprite child. `name` names the object only; the picture to draw is set separately
// through `set_spriteName`. A higher `depth` draws in front.
engine::ui::SpriteWidget* Picture(engine::GameObject* parent, const std::string& name, int depth,
                                  int size = kCellPixels) {
  auto* w = engine::ui::AddChild<engine::ui::SpriteWidget>(parent, name);
  w->depth = depth;
  w->SetDimensions(size, size);
  return w;
}

// Adds a one-shot particle burst that stays idle until played. The flags are set only after the
// component exists, too late to hold back the start that comes with adding it, hence the explicit
// stop and clear.
engine::ParticleSystem* Burst(engine::GameObject* parent, const std::string& name) {
  auto* p = engine::ui::AddChild<engine::ParticleSystem>(parent, name);
  p->playOnAwake = false;
  p->loop = false;
  p->duration = 0.3f;
  p->Stop();  // it started when it was added
  p->Clear();
  return p;
}

// Builds the cell that the board's blocks are modelled on. Depths set the stacking: background 0,
// plate 1, block 3, cover 4, line marks 5 and 6, locks 7, life 8. Depths 9 to 11 are used by the
// clover, door and black-hole templates, which therefore lie over a cell's own pictures.
Block* BuildTemplateCell(engine::GameObject* grid, BlockManager* board) {
  engine::GameObject* go = engine::ui::CreateChild(grid, "BlockBase");
  auto* cell = go->AddComponent<Block>();
  cell->blockManager = board;
  cell->background = engine::ui::CreateChild(go, "BackgroundRoot");
  Picture(cell->background, "Background", 0, int(kCellPitch));
  cell->plateSprite = Picture(go, "Plate", 1, kPlatePixels);
  // Only the block picture and its cover hang under this object, so moving it shifts them while
  // the background, plate, line and lock pictures stay on the cell.
  cell->moveObject = engine::ui::CreateChild(go, "Move");
  cell->sprite = Picture(cell->moveObject, "Sprite", 3);
  cell->hideSprite = Picture(cell->moveObject, "Hide", 4);
  cell->lineSprite = Picture(go, "Line", 5);
  cell->lineXSprite = Picture(cell->lineSprite->gameObject(), "LineX", 6);
  cell->lineYSprite = Picture(cell->lineSprite->gameObject(), "LineY", 6);
  // Hiding the parent hides LineX and LineY with it, so those two need no switch of their own
  // here.
  cell->lineSprite->gameObject()->SetActive(false);
  cell->lock2Sprite = Picture(go, "Lock2", 7);
  cell->rebornLockSprite = Picture(go, "RebornLock", 7);
  cell->life = engine::ui::CreateChild(go, "Life");
  // 28 is half the 56-pixel block, which centres the life mark on the block's bottom edge.
  cell->life->transform().set_localPosition({0, -28, 0});
  cell->lifeValue = Picture(cell->life, "LifeValue", 8, 10)->gameObject();
  cell->particle = Burst(go, "Particle");
  cell->bonusParticle = Burst(go, "BonusParticle");
  cell->bigParticle = Burst(go, "BigParticle");
  cell->plateExplosion = Burst(go, "PlateExplosion");
  cell->blackHoleObject = engine::ui::CreateChild(go, "BlackHole");
  // Obstacle pictures start hidden; the cell's codes show what it carries.
  for (engine::Component* c : {static_cast<engine::Component*>(cell->plateSprite),
                               static_cast<engine::Component*>(cell->lock2Sprite),
                               static_cast<engine::Component*>(cell->rebornLockSprite),
                               static_cast<engine::Component*>(cell->hideSprite)})
    c->gameObject()->SetActive(false);
  cell->life->SetActive(false);
  return cell;
}

// Four 32-pixel leaves, each moved out by half its size, so their inner edges meet at the clover's
// centre.
Clover* BuildCloverTemplate(engine::GameObject* grid) {
  auto* clover = engine::ui::AddChild<Clover>(grid, "CloverBase");
  for (int i = 0; i < 4; ++i) {
    auto* leaf = Picture(clover->gameObject(), "Leaf" + std::to_string(i), 9, 32);
    // Top, Right, Under, Left.
    const float kAt[4][2] = {{0, 16}, {16, 0}, {0, -16}, {-16, 0}};
    leaf->transform().set_localPosition({kAt[i][0], kAt[i][1], 0});
    // The position in the list carries the direction: entry 0 is the top leaf, and the rest go
    // clockwise.
    clover->leafList.push_back({leaf});
  }
  return clover;
}

// Each call makes a separate material, so changing one tint leaves the others alone.
BlockManager::Material NamedMaterial(const std::string& name, engine::Color tint) {
  auto m = std::make_shared<engine::ParticleMaterial>();
  m->name = name;
  m->tint = tint;
  return m;
}

// Fills the board's explosion materials. The per-colour ones are appended, so this must run once
// on a fresh board for the index to match the colour: entry 2 is the yellow "particle_2". A second
// call would add six more.
void SetMaterials(BlockManager* b) {
  const engine::Color colours[] = {{1, 0.3f, 0.3f},    {0.3f, 0.5f, 1}, {1, 0.9f, 0.3f},
                                   {0.4f, 0.9f, 0.4f}, {0.8f, 0.4f, 1}, {1, 0.6f, 0.2f}};
  for (int i = 0; i < 6; ++i)
    b->particleMaterials.push_back(NamedMaterial("particle_" + std::to_string(i), colours[i]));
  b->sameColorReleaseParticeMaterial = NamedMaterial("sameColorRelease", engine::Color::white());
  b->plateExplosionMaterial = NamedMaterial("plateExplosion", {0.8f, 0.8f, 1});
  b->hinderExplosionMaterial = NamedMaterial("hinderExplosion", {0.6f, 0.4f, 0.2f});
  b->hinder2ExplosionMaterial = NamedMaterial("hinder2Explosion", {0.5f, 0.3f, 0.2f});
  b->lockExplosionMaterial = NamedMaterial("lockExplosion", {0.7f, 0.7f, 0.7f});
  b->boxExplosionMaterial = NamedMaterial("boxExplosion", {0.9f, 0.7f, 0.4f});
  b->autoMoveBlockExplosionMaterial = NamedMaterial("autoMoveBlockExplosion", {0.6f, 0.6f, 0.6f});
  b->slowBlockExplosionMaterial = NamedMaterial("slowBlockExplosion", {0.4f, 0.8f, 1});
  b->autoColorChangeBlockExplosionMaterial =
      NamedMaterial("autoColorChangeBlockExplosion", {1, 1, 0.6f});
  b->autoLongSwapBlockExplosionMaterial =
      NamedMaterial("autoLongSwapBlockExplosion", {0.9f, 0.5f, 0.9f});
  b->randomReleaseBlockExplosionMaterial =
      NamedMaterial("randomReleaseBlockExplosion", {1, 0.5f, 0.5f});
  b->flowerParticeMaterial = NamedMaterial("flowerPartice", {1, 0.7f, 0.8f});
  b->stoneExplosionMaterial = NamedMaterial("stoneExplosion", {0.5f, 0.5f, 0.5f});
}

// The notice shown when no move can be made.
MessageWindow* BuildStalemateWindow(engine::GameObject* root) {
  // The component sits on an owner that stays active, while the visible part is a separate child
  // that starts switched off. Showing or hiding the notice therefore does not deactivate the
  // component itself.
  engine::GameObject* owner = engine::ui::CreateChild(root, "StalemateTextWindow");
  auto* window = owner->AddComponent<MessageWindow>();
  engine::GameObject* body = engine::ui::CreateChild(owner, "Window");
  body->SetActive(false);
  window->window = body;
  auto* frame = engine::ui::AddChild<engine::ui::TextureWidget>(body, "Frame");
  // A 2 by 2 image of one colour is enough, as the widget stretches it to 400 by 160.
  frame->SetImage(engine::Image(2, 2, {245, 236, 214, 255}));
  frame->SetDimensions(400, 160);
  frame->depth = 30;
  window->textMesh = engine::ui::AddChild<engine::ui::Label>(body, "Text");
  window->textMesh->depth = 31;
  window->textMesh->fontSize = 24;
  window->textMesh->color = {0.25f, 0.2f, 0.15f, 1};
  window->textMesh->alignment = engine::ui::Alignment::Center;
  // Leaves a margin of 20 on every side inside the 400 by 160 frame.
  window->textMesh->SetDimensions(360, 120);
  return window;
}

// The order matters: the root comes first because the board looks for its camera there, the
// stalemate window is attached before `Init`, and the score doors are handled once `Init` has run.
void BuildBoardSample() {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("UI Root", 1280);
  BlockManager* board = BuildBoard(root->gameObject());
  board->stalemateTextWindow = BuildStalemateWindow(root->gameObject());
  board->Init();
  OpenScoreDoorsBySampleScore(board);
}

}  // namespace

// Returns a board with its templates and settings in place, ready for `Init`. With no parent,
// `eyeCamera` stays null.
BlockManager* BuildBoard(engine::GameObject* parent) {
  engine::GameObject* go = engine::ui::CreateChild(parent, "BlockManager");
  auto* board = go->AddComponent<BlockManager>();
  board->blockScale = engine::ui::CreateChild(go, "BlockScale");
  board->blockScale->transform().set_localPosition({0, -40, 0});
  // Blocks that fall in from above show only once they are on the board:
  // the board moves the clip's top edge onto its highest row (until then
  // the top of row 0, five pitches up); it reaches far past the sides and
  // the bottom, whatever the board's size. At the depth of the widgets
  // around it, the cells keep their place among them.
  auto* clip = board->blockScale->AddComponent<engine::ui::Panel>();
  clip->clipping = engine::ui::Clipping::Clip;
  // Row 0 is centred at 5 pitches, so its upper edge is at 5.5, or 385; `kReach` is 1400. The clip
  // is then centred at -507.5 with height 1785, which puts its top at 385 and its bottom at -1400.
  constexpr float kTop = 5.5f * kCellPitch, kReach = 20 * kCellPitch;
  clip->clipCenter = {0, (kTop - kReach) / 2};
  clip->clipSize = {2 * kReach, kTop + kReach};
  // Touches map to cells through the camera of the root the board is under.
  board->eyeCamera = parent ? parent->GetComponentInChildren<engine::Camera>(true) : nullptr;
  board->blockReleaseCount = 3;
  // One pitch for both axes keeps the cells square.
  board->blockOffsetX = board->blockOffsetY = kCellPitch;
  board->addTimeBlockProbability = 30;
  SetMaterials(board);
  board->blockBase = BuildTemplateCell(board->blockScale, board);
  // The template sits on the top-left cell: black holes start within the
  // rectangle it spans with its mirror image.
  board->blockBase->transform().set_localPosition(
      {-4 * kCellPitch, 5 * kCellPitch, board->blockBase->transform().localPosition().z});
  board->_cloverBase = BuildCloverTemplate(board->blockScale);
  board->lockDoorBase = engine::ui::AddChild<LockDoor>(board->blockScale, "LockDoorBase");
  // The picture is a child of the template, so cloning the door copies it too, and
  // `LockDoor::OnCloned` points the copy at its own picture. The black hole's sprite below works
  // the same way.
  board->lockDoorBase->lockFieldSpriteBase =
      Picture(board->lockDoorBase->gameObject(), "LockField", 10);
  board->blackHoleSpriteBase = engine::ui::AddChild<BlackHole>(board->blockScale, "BlackHoleBase");
  board->blackHoleSpriteBase->sprite =
      Picture(board->blackHoleSpriteBase->gameObject(), "Sprite", 11, 48);
  // Two cells tall; the board turns it for a pair in a row.
  board->hintMark = Picture(board->blockScale, "HintMark", 22, kCellPixels);
  // Replaces the square size from `Picture`: 70 + 56 = 126 reaches from the outer edge of one
  // block to the outer edge of its neighbour.
  board->hintMark->SetDimensions(kCellPixels, int(kCellPitch) + kCellPixels);
  board->hintMark->set_spriteName("hint_mark");
  board->hintMark->gameObject()->SetActive(false);
  BuildGimmickTemplates(board);
  return board;
}

// Only ties the scene name to its builder; no board is created by this call itself.
void RegisterBoardScenes() {
  engine::Scenes::Register(kBoardSampleSceneName, BuildBoardSample);
}
