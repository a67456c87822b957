// The boosters of the footer: hammer, colour hammer, rainbow and shuffle,
// their modes, the cell pick, the strike and shuffle animations, the price
// taken at use and the item logs.

#include <limits>

#include "ads/banner_ad_balance.h"
#include "board/block.h"
#include "board/block_manager.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "play/count_text.h"
#include "play/result_rules.h"
#include "play/stage_mode_manager.h"
#include "play/stage_view.h"
#include "shell/breath_move.h"
#include "shell/main_manager.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/diamond_shop.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

using stage_view::SetText;
using stage_view::Show;
using Type = BlockManager::Type;

namespace {

constexpr float kPickRadius = 50;  // screen pixels
// Parts of sprite names that mark a cell as coloured. UpdateColorHammer looks for them anywhere in
// the name.
constexpr const char* kColouredSprites[] = {"block_1_", "block_2_", "block_3_", "block_4_",
                                            "block_5_"};

// Gives the live save data, not a copy, so a change through the pointer changes the save. It is
// null while there is no SaveData.
SaveData::Data* Record() {
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}

void SetWobble(const engine::Ref<BreathMove>& wobble, float radius) {
  if (wobble) wobble->rotMoveRadius.z = radius;
}

// Cells that take part in colour matching and are not kept out of it.
bool Matchable(const Block* b) {
  return b && b->attribute().sameCheckFlag && !b->sameCheckFlagStop;
}

// Both the kind's attribute and the cell's own stop flag must allow a release, and a cell that is
// already being released cannot be struck again.
bool Strikable(const Block* b) {
  return b && !b->releaseFlag && b->attribute().releasePossible && !b->releasePossibleStop;
}

// Starts one tween in x and y. The string in then names the receiver's method that runs at the
// end, which is how the strike passes from step to step; renaming such a method without its string
// breaks the chain.
void Tween(engine::GameObject* target,
           void (*how)(engine::GameObject*, const engine::tween::TweenArgs&), engine::Vector3 to,
           float time, engine::tween::EaseType ease, bool isLocal, engine::GameObject* receiver,
           const char* then) {
  engine::tween::TweenArgs args;
  args.x = to.x;
  args.y = to.y;
  args.time = time;
  args.easeType = ease;
  args.isLocal = isLocal;
  args.onComplete = then;
  args.onCompleteTarget = receiver;
  how(target, args);
}

void PlayHammerSound() {
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("UseHammer"));
}

}  // namespace

// ---- pay at use

bool StageModeManager::PayAtUse(int& stock, BuyDiamondButton::ItemType item) {
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  // A piece in stock is used before any currency. Since stock refers to the field in the save
  // data, Save stores the new count.
  if (stock > 0) {
    stock -= 1;
    owner->Save();
    return true;
  }
  // Nothing has been changed at this point, so a failed payment leaves the stock as it was.
  if (!BuyDiamondButton::TryMinusPrice(item)) return false;
  // The piece is used before it is delivered: a hammer stock of 0 goes to -1, and BuySccessItem
  // brings it back to 0.
  stock -= 1;
  BuyDiamondButton::BuySccessItem(item);
  owner->Save();
  return true;
}

// Only asks and takes nothing. The price matters only when the stock is empty. The balance can
// change between this answer and the use, which is why PayAtUse checks again.
bool StageModeManager::CanAfford(int stock, BuyDiamondButton::ItemType item) const {
  return stock > 0 ||
         BuyDiamondWindow::CheckCurrency(false, BuyDiamondButton::GetCurrencyType(item),
                                         BuyDiamondButton::GetPrice(item));
}

// The currency is set before the window opens, so that the prompt is about the one that is short.
void StageModeManager::OpenNotEnough(BuyDiamondButton::ItemType item) {
  if (!buyCheckWindow) return;
  buyCheckWindow->SetCurrencyType(BuyDiamondButton::GetCurrencyType(item));
  buyCheckWindow->Open();
}

// The button's own item type decides price and currency. The fallback serves when no button is
// set.
BuyDiamondButton::ItemType StageModeManager::ItemOf(const engine::Ref<BuyDiamondButton>& button,
                                                    BuyDiamondButton::ItemType fallback) {
  return button ? button->itemType : fallback;
}

// Callers pass the stock left after the piece was taken. One piece goes per use, so the stock
// before follows from it: a rainbow use that leaves 1 is logged as 2 before and 1 after.
void StageModeManager::SendItemUseLog(BuyDiamondWindow::Category category, int stockAfter) {
  result_rules::ItemUseLog log;
  log.category = int(category);
  log.stage = WorldManager::GetStageNumberAsServer();
  log.movesLeft = restTouchValue;
  log.stockAfter = stockAfter;
  JsonManager::Create(URL::InsertUserItems(), result_rules::ItemUseLogPairs(log))->Start();
}

// ---- modes

bool StageModeManager::BoosterModeRefused(bool on) const {
  // A running result refuses only entering a mode, so that UpdateHammer and UpdateColorHammer can
  // still leave theirs when the result arrives. A skill or a shuffle refuses both directions.
  return skillTargetSelect || skillStart || shuffleAnime || (on && resultFlag);
}

// Starts or stops the bonus particle on the cells that take part in colour matching. With byColour
// each cell glows in the material of its own colour, otherwise they share one material.
void StageModeManager::GlowCells(bool on, bool byColour) {
  if (!blockManager) return;
  for (auto& row : blockManager->blocks) {
    for (Block* b : row) {
      if (!b || !b->bonusParticle) continue;
      if (!Matchable(b)) continue;
      if (!on) {
        b->bonusParticle->Stop();
        continue;
      }
      if (byColour) {
        const auto& materials = blockManager->particleMaterials;
        // blockColor is used as an index, so a colour outside the list keeps the material the
        // particle already has and still plays.
        if (b->blockColor >= 0 && b->blockColor < int(materials.size()))
          b->bonusParticle->particleMaterial = materials[size_t(b->blockColor)];
      } else {
        b->bonusParticle->particleMaterial = blockManager->slowBlockExplosionMaterial;
      }
      b->bonusParticle->Play();
    }
  }
}

// Shared by both hammers; mode is the flag field behind the public setter. Entering starts the
// wobble, pauses the board, lights the cells and opens the check window, and leaving undoes this.
// A refused call leaves everything as it was, the flag included.
void StageModeManager::SetHammerMode(bool& mode, bool on, bool animating,
                                     const engine::Ref<BreathMove>& wobble,
                                     const engine::Ref<MessageWindow>& checkWindow) {
  if (BoosterModeRefused(on)) return;
  mode = on;
  if (on) {
    // While a strike is animating only the flag changes; wobble, board, glow and window stay as
    // they are.
    if (animating) return;
    if (wobble) wobble->set_enabled(true);
    SetWobble(wobble, 20);
    if (blockManager) blockManager->stopFlag = true;
    GlowCells(true, false);
    if (checkWindow) checkWindow->Open();
    return;
  }
  // The hammer's blow leaves the mode while its sprite is still in flight. The wobble is then left
  // for HammerAnimeFinish to reset.
  if (!animating) SetWobble(wobble, 0.01f);
  // Leaving the mode frees the board, so a caller that wants it paused for a prompt must call Stop
  // afterwards.
  if (blockManager) blockManager->stopFlag = false;
  GlowCells(false, false);
  if (checkWindow) checkWindow->Close();
}

void StageModeManager::set_useHammerFlag(bool on) {
  SetHammerMode(useHammerFlagValue, on, hammerAnimeFlag, hammerBreathMove, hammerCheckWindow);
}

void StageModeManager::set_useColorHammerFlag(bool on) {
  SetHammerMode(useColorHammerFlagValue, on, colorHammerAnimeFlag, colorHammerBreathMove,
                colorHammerCheckWindow);
}

// Unlike the hammers, this has no refusal check and no check window: the flag, the board's pause
// and the glow simply follow on.
void StageModeManager::set_useRainbowFlag(bool on) {
  useRainbowFlagValue = on;
  SetWobble(rainbowSprite, on ? 20 : 0.1f);
  if (blockManager) blockManager->stopFlag = on;
  GlowCells(on, true);
}

// ---- buttons

void StageModeManager::OnClickHammerButton() {
  if (colorHammerAnimeFlag) return;
  // Leaves the colour hammer mode through that button's own handler, which toggles it, before the
  // hammer's turn.
  if (useColorHammerFlag()) OnClickColorHammerButton();
  if (hammerAnimeFlag || resultFlag) return;
  SaveData::Data* d = Record();
  if (!d) return;
  const auto item = ItemOf(hammerIcon, BuyDiamondButton::ItemType::HammerOne);
  // Being able to pay is enough to enter the mode. Nothing is taken until StartStrike, so leaving
  // the mode again costs nothing.
  if (!CanAfford(d->hammerPoint, item)) {
    OpenNotEnough(item);
    // Stop pauses the board behind the prompt.
    Stop();
    return;
  }
  // A second click on the same button leaves the mode.
  set_useHammerFlag(!useHammerFlag());
}

void StageModeManager::OnClickColorHammerButton() {
  if (hammerAnimeFlag) return;
  if (useHammerFlag()) set_useHammerFlag(false);
  if (shuffleCheckWindow && shuffleCheckWindow->IsOpen()) shuffleCheckWindow->Close();
  // colorHammmerCount holds the uses left in this play. At 0 the button does nothing, whatever the
  // stock.
  if (colorHammerAnimeFlag || resultFlag || colorHammmerCount <= 0) return;
  SaveData::Data* d = Record();
  if (!d) return;
  const auto item = ItemOf(colorHammerIcon, BuyDiamondButton::ItemType::ColorHammerOne);
  if (!CanAfford(d->colorhammerPoint, item)) {
    OpenNotEnough(item);
    Stop();
    return;
  }
  set_useColorHammerFlag(!useColorHammerFlag());
}

void StageModeManager::OnClickRainbowButton() {
  SaveData::Data* d = Record();
  if (!d) return;
  // The rainbow is not paid for at use like the other boosters: with none in stock the click leads
  // to the buy window.
  if (d->rainbowPoint <= 0) {
    if (rainbowButton) rainbowButton->OpenBuyWindow();
    return;
  }
  set_useRainbowFlag(!useRainbowFlag());
}

void StageModeManager::OnClickShuffleButton() {
  // Here a hammer mode blocks the click, while the two hammer buttons switch each other off
  // instead.
  if (skillTargetSelect || skillStart || resultFlag || useHammerFlag() || useColorHammerFlag() ||
      shuffleAnime)
    return;
  SaveData::Data* d = Record();
  if (!d) return;
  const auto item = ItemOf(buyShuffleButton, BuyDiamondButton::ItemType::Shuffle);
  if (!CanAfford(d->shuffleNum, item)) {
    OpenNotEnough(item);
    Stop();
    return;
  }
  if (shuffleCheckWindow) shuffleCheckWindow->Open();
  // The board is held while the question is open. The price is taken only in CheckYesShuffle.
  if (blockManager) blockManager->stopFlag = true;
}

// ---- the pick

Block* StageModeManager::PickBlock() const {
  // Returns the cell whose centre is nearest to the touch, measured in screen pixels, or null when
  // there is no board, no camera, no cell or none near enough.
  if (!blockManager || !blockManager->eyeCamera) return nullptr;
  const engine::Vector3 touch = engine::Input::mousePosition();
  Block* best = nullptr;
  float bestDistance = 1000000;
  for (int x = 0; x < blockManager->blockTotalX; ++x) {
    for (int y = 0; y < blockManager->blockTotalY; ++y) {
      // The grid is stored by rows, so y comes first.
      Block* b = blockManager->blocks[size_t(y)][size_t(x)];
      if (!b) continue;
      const engine::Vector3 at =
          blockManager->eyeCamera->WorldToScreenPoint(b->gameObject()->transform().position());
      const float dx = at.x - touch.x, dy = at.y - touch.y;
      const float distance = std::sqrt(dx * dx + dy * dy);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = b;
      }
    }
  }
  // A touch 30 pixels from the nearest centre picks that cell; one 120 pixels off picks nothing.
  // With no cells at all the starting distance of 1000000 gives null too.
  return bestDistance > kPickRadius ? nullptr : best;
}

// ---- hammer

void StageModeManager::UpdateHammer() {
  SaveData::Data* d = Record();
  // Without save data the stock counts as 0, so the price is shown instead of a number.
  const int stock = d ? d->hammerPoint : 0;
  SetText(restHammerText, std::to_string(stock));
  // Until the hammer is used either the stock or the price shows, never both. After use neither
  // does.
  Show(restHammerText, stock > 0 && !hammerUse);
  Show(price, stock <= 0 && !hammerUse);
  // The filter also covers the button while the skill or shuffle question is on screen.
  const bool confirming = (skillCheckWindow && stage_view::Shown(skillCheckWindow)) ||
                          (shuffleCheckWindow && stage_view::Shown(shuffleCheckWindow));
  Show(hammerFillter,
       useColorHammerFlag() || useHammerFlag() || skillTargetSelect || confirming || shuffleAnime);
  Show(hammerSaleSprite, DiamondShop::HammerSale());
  if (hammerButtonSprite)
    hammerButtonSprite->color = hammerUse ? halfAlpha : engine::Color::white();
  if (hammerCollider) hammerCollider->set_enabled(!hammerUse);
  // From here on is the pick, which runs only in hammer mode and before a strike is under way.
  if (!useHammerFlag() || hammerAnimeFlag) return;
  // The cell is chosen when the finger lifts. In frames without a lift, a result that has started
  // ends the mode.
  if (!engine::Input::GetMouseButtonUp(0)) {
    if (resultFlag) set_useHammerFlag(false);
    return;
  }
  Block* cell = PickBlock();
  // A touch beside the board or on a cell that cannot be struck costs nothing and keeps the mode
  // on.
  if (Strikable(cell)) StartStrike(HammerOf(false), cell);
}

// Bundles what differs between the two hammers so that one set of steps serves both. The flag,
// sprite and stock are pointers to the real members, so writes through them take effect. The
// values are listed by position and must follow the order of HammerParts; the last three name the
// methods for grow, blow and done.
StageModeManager::HammerParts StageModeManager::HammerOf(bool colour) {
  SaveData::Data* d = Record();
  if (!colour)
    return {false,
            &hammerAnimeFlag,
            &hammerBreathMove,
            &hammerCollider,
            &hammerCheckWindow,
            &hammerSprite,
            hammerSpriteDefaultScale,
            hammerSpriteDefaultPos,
            ItemOf(hammerIcon, BuyDiamondButton::ItemType::HammerOne),
            d ? &d->hammerPoint : nullptr,
            "SetHammerBigAnime",
            "HammerAnimeFinishMoveAnime",
            "HammerAnimeFinish"};
  // The names must match the methods to the letter: the colour hammer's blow method begins with a
  // small c.
  return {true,
          &colorHammerAnimeFlag,
          &colorHammerBreathMove,
          &colorHammerCollider,
          &colorHammerCheckWindow,
          &colorHammerSprite,
          colorHammerSpriteDefaultScale,
          colorHammerSpriteDefaultPos,
          ItemOf(colorHammerIcon, BuyDiamondButton::ItemType::ColorHammerOne),
          d ? &d->colorhammerPoint : nullptr,
          "SetColorHammerBigAnime",
          "colorHammerAnimeFinishMoveAnime",
          "ColorHammerAnimeFinish"};
}

// Pays for the strike and sends the hammer to the cell; short, it leaves
// the mode and prompts instead.
void StageModeManager::StartStrike(const HammerParts& h, Block* cell) {
  // Payment comes before any animation, so a strike that cannot be paid never starts. No save
  // data, seen as a null stock, is treated like a short balance.
  if (!h.stock || !PayAtUse(*h.stock, h.item)) {
    // The mode is left through the setter, not by clearing the flag, so that the glow, the window
    // and the wobble go back too.
    if (h.colour) {
      set_useColorHammerFlag(false);
    } else {
      set_useHammerFlag(false);
    }
    OpenNotEnough(h.item);
    // Must follow the setter, which has just freed the board; the prompt needs it paused again.
    Stop();
    return;
  }
  // The wobble is off while the tweens move the sprite. The finish method turns it on again.
  if (*h.wobble) (*h.wobble)->set_enabled(false);
  *h.anime = true;
  if (*h.collider) (*h.collider)->set_enabled(false);
  if (*h.checkWindow) (*h.checkWindow)->Close();
  // Refills the growth counter, which GrowHammer counts down to 0 in each strike.
  scaleNum = ScaleNum;
  // The methods called at the end of a tween take no arguments, so the struck cell is kept here
  // for the blow.
  touchBlock = cell;
  if (h.colour) {
    SetColorHammerMoveAnime(cell->transform().position());
  } else {
    SetHammerMoveAnime(cell->transform().position());
  }
}

void StageModeManager::MoveHammer(const HammerParts& h, engine::Vector3 position) {
  if (!*h.sprite) return;
  // Moves in world space, because the target is the cell's world position. On arrival the growing
  // starts.
  Tween((*h.sprite)->gameObject(), engine::tween::MoveTo, position, HammerAnimeTime,
        engine::tween::EaseType::EaseInOutQuad, false, gameObject(), h.grow);
}

void StageModeManager::ShrinkHammer(const HammerParts& h) {
  if (!*h.sprite) return;
  // Returns the sprite to its normal scale, and the end of this tween is the blow itself.
  Tween((*h.sprite)->gameObject(), engine::tween::ScaleTo, h.defaultScale, HammerAnimeTime,
        engine::tween::EaseType::EaseInBack, true, gameObject(), h.blow);
}

// Three growths, then back to size for the blow.
void StageModeManager::GrowHammer(const HammerParts& h) {
  if (!*h.sprite) return;
  engine::GameObject* sprite = (*h.sprite)->gameObject();
  // Each growth names this same step as its follower, so the method runs again after each one
  // until the counter is used up, and then hands over to shrinking.
  if (scaleNum <= 0) {
    if (h.colour) {
      SetColorHammerSmallAnime();
    } else {
      SetHammerSmallAnime();
    }
    return;
  }
  scaleNum -= 1;
  // The factor applies to the current scale, so growths multiply: three of them give 1.6 x 1.6 x
  // 1.6, about 4.1 times the size, in 0.6 s.
  Tween(sprite, engine::tween::ScaleTo, sprite->transform().localScale() * 1.6f, 0.2f,
        engine::tween::EaseType::EaseOutBack, true, gameObject(), h.grow);
}

void StageModeManager::SendHammerHome(const HammerParts& h) {
  if (!*h.sprite) return;
  // The resting place is stored as a local position, so this move is local while the way out was
  // in world space.
  Tween((*h.sprite)->gameObject(), engine::tween::MoveTo, h.defaultPos, HammerAnimeTime,
        engine::tween::EaseType::EaseInOutQuad, true, gameObject(), h.done);
}

void StageModeManager::SetHammerMoveAnime(engine::Vector3 position) {
  MoveHammer(HammerOf(false), position);
}

// Reached by its name from the tween, first when the hammer arrives and then after each growth.
void StageModeManager::SetHammerBigAnime() {
  GrowHammer(HammerOf(false));
}

void StageModeManager::SetHammerSmallAnime() {
  ShrinkHammer(HammerOf(false));
}

// The blow: it hits the cell kept by StartStrike, counts the use, leaves the mode, logs and sends
// the sprite back. The board is freed here, before the hammer is home.
void StageModeManager::HammerAnimeFinishMoveAnime() {
  Block* cell = touchBlock;
  SaveData::Data* d = Record();
  if (cell) {
    const engine::Vector3 at = cell->transform().position();
    stage_view::PlayParticle(hammerParticle, &at);
    // The struck cell is recorded as both the caught and the swapped one, as if the player had
    // moved it.
    if (blockManager) blockManager->catchBlockPrev = blockManager->swapBlockPrev = cell;
    // Takes one hit from the cell and does not always clear it: a cell with two lives stays with
    // one.
    cell->ReleaseTweenStart(true, false);
  }
  if (d) d->itemUseTotal += 1;
  set_useHammerFlag(false);
  PlayHammerSound();
  // The piece was already taken in StartStrike, so the present stock is the stock after use.
  SendItemUseLog(BuyDiamondWindow::Category::Hammer, d ? d->hammerPoint : 0);
  SendHammerHome(HammerOf(false));
}

void StageModeManager::HammerAnimeFinish() {
  // Clearing this flag lets the clock run again, see TimeGaugeStop.
  hammerAnimeFlag = false;
  if (hammerCollider) hammerCollider->set_enabled(true);
  if (hammerBreathMove) hammerBreathMove->set_enabled(true);
  SetWobble(hammerBreathMove, 0.01f);
  // Set only now, when the hammer is back. From the next update the button is dimmed and its
  // collider is off.
  hammerUse = true;
}

// ---- colour hammer

void StageModeManager::UpdateColorHammer() {
  SaveData::Data* d = Record();
  const int stock = d ? d->colorhammerPoint : 0;
  // The look follows the uses left in this play, not the stock: an empty stock with a use left
  // shows the price on a bright button.
  if (colorHammerButtonSprite)
    colorHammerButtonSprite->color = colorHammmerCount > 0 ? engine::Color::white() : halfAlpha;
  SetText(restColorHammerText, std::to_string(stock));
  Show(restColorHammerText, stock > 0 && colorHammmerCount > 0);
  Show(colorHammerprice, stock <= 0 && colorHammmerCount > 0);
  if (!useColorHammerFlag() || colorHammerAnimeFlag) return;
  if (!engine::Input::GetMouseButtonUp(0)) {
    if (resultFlag) set_useColorHammerFlag(false);
    return;
  }
  Block* cell = PickBlock();
  // Ribbons are turned away even when they could be released, and the mode stays on.
  if (!Strikable(cell) || cell->type == int(Type::Ribbon1) || cell->type == int(Type::Ribbon2))
    return;
  // Whether a cell is coloured is read from its picture: a sprite name containing block_3_ passes,
  // a wall's does not. Renaming these sprites changes what the colour hammer accepts.
  const std::string picture = cell->sprite ? cell->sprite->spriteName() : "";
  bool coloured = false;
  for (const char* part : kColouredSprites)
    coloured = coloured || picture.find(part) != picture.npos;
  if (coloured) StartStrike(HammerOf(true), cell);
}

void StageModeManager::SetColorHammerMoveAnime(engine::Vector3 position) {
  MoveHammer(HammerOf(true), position);
}

void StageModeManager::SetColorHammerBigAnime() {
  GrowHammer(HammerOf(true));
}

void StageModeManager::SetColorHammerSmallAnime() {
  ShrinkHammer(HammerOf(true));
}

void StageModeManager::colorHammerAnimeFinishMoveAnime() {
  Block* cell = touchBlock;
  SaveData::Data* d = Record();
  if (cell) {
    const engine::Vector3 at = cell->transform().position();
    stage_view::PlayParticle(colorHammerParticle, &at);
    // The cell must become a colour release before it is released, because the release then clears
    // by the new type.
    cell->SetSameCorlorType();
    cell->ReleaseTweenStart(true, false);
  }
  if (d) d->itemUseTotal += 1;
  // The board and the glow are freed by hand, since the mode flag stays on until
  // ColorHammerAnimeFinish.
  if (blockManager) blockManager->stopFlag = false;
  GlowCells(false, false);
  PlayHammerSound();
  SendItemUseLog(BuyDiamondWindow::Category::ColorHammer, d ? d->colorhammerPoint : 0);
  SendHammerHome(HammerOf(true));
}

void StageModeManager::ColorHammerAnimeFinish() {
  // Cleared before the setter is called, so that leaving the mode is no longer seen as mid-strike
  // and the wobble is reset.
  colorHammerAnimeFlag = false;
  set_useColorHammerFlag(false);
  if (colorHammerCollider) colorHammerCollider->set_enabled(true);
  SetWobble(colorHammerBreathMove, 0.01f);
  if (colorHammerBreathMove) colorHammerBreathMove->set_enabled(true);
  // Counted down once the strike is over. At 0 the button refuses further clicks.
  colorHammmerCount -= 1;
}

// ---- rainbow

void StageModeManager::UpdateRainbow() {
  SaveData::Data* d = Record();
  SetText(restRainbowText, CountText("x", d ? d->rainbowPoint : 0));
  // The tap only has to land on some cell; the cell that changes is drawn at random below. A
  // successful pick also shows that blockManager is not null.
  if (!useRainbowFlag() || !engine::Input::GetMouseButtonUp(0) || !PickBlock()) return;
  Block* cell = nullptr;
  // Tries up to 100 draws for a plain block. If none turns up, the last draw is kept, whatever it
  // is, even an empty place.
  for (int draw = 0; draw < 100; ++draw) {
    const int x = engine::Random::Range(0, blockManager->blockTotalX);
    const int y = engine::Random::Range(0, blockManager->blockTotalY);
    cell = blockManager->blocks[size_t(y)][size_t(x)];
    if (cell && cell->type == int(Type::Normal)) break;
  }
  // The last draw may be a wall or null. Then nothing is spent and the mode stays on for another
  // tap.
  if (!Strikable(cell) || !d) return;
  cell->TypeChangeTweenStart(int(Type::SameColorRelease), true);
  const engine::Vector3 at = cell->transform().position();
  stage_view::PlayParticle(hammerParticle, &at);
  // Spent only after the change has begun, and before the log, which reports the stock left.
  d->rainbowPoint -= 1;
  set_useRainbowFlag(false);
  SendItemUseLog(BuyDiamondWindow::Category::Rainbow, d->rainbowPoint);
}

// ---- shuffle

void StageModeManager::UpdateShuffle() {
  SaveData::Data* d = Record();
  const int stock = d ? d->shuffleNum : 0;
  SetText(restShuffleLabel, std::to_string(stock));
  // As with the hammer, the stock or the price shows until the one shuffle of this play is used.
  Show(restShuffleLabel, stock > 0 && !shuffleUse);
  Show(shufflePriceObject, stock <= 0 && !shuffleUse);
  Show(shuffleSaleSprite, DiamondShop::ShuffleSale());
  if (shuffleButtonSprite)
    shuffleButtonSprite->color = shuffleUse ? halfAlpha : engine::Color::white();
  if (shuffleCollider) shuffleCollider->set_enabled(!shuffleUse);
}

void StageModeManager::CheckYesShuffle() {
  // A second yes during the animation is ignored, so one shuffle is not paid for twice.
  if (shuffleAnime) return;
  SaveData::Data* d = Record();
  if (!d) return;
  const auto item = ItemOf(buyShuffleButton, BuyDiamondButton::ItemType::Shuffle);
  // The question closes before the payment, so a prompt about a short balance does not open over
  // it.
  if (shuffleCheckWindow) shuffleCheckWindow->Close();
  if (!PayAtUse(d->shuffleNum, item)) {
    OpenNotEnough(item);
    Stop();
    return;
  }
  d->itemUseTotal += 1;
  ShuffleAnimeStart();
}

void StageModeManager::ShuffleAnimeStart() {
  // Set before the early exits, because ShuffleAnimeReturnMoveEnd clears it. An exit without a
  // board or colour cells still counts as the use.
  shuffleAnime = true;
  if (!blockManager) {
    ShuffleAnimeReturnMoveEnd();
    return;
  }
  const std::vector<Block*> cells = blockManager->GetColorBlock();
  blockManager->InitHint();
  if (cells.empty()) {
    ShuffleAnimeReturnMoveEnd();
    return;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    Block* b = cells[i];
    // Raises the moving cells to one common depth. ShuffleAnimeReturnMoveEnd puts back the depth
    // of blockBase.
    if (b->sprite) b->sprite->depth = 20;
    if (b->hideSprite) b->hideSprite->depth = 20;
    const engine::Vector3 own = b->gameObject()->transform().localPosition();
    engine::tween::TweenArgs args;
    // The moved part sits inside its cell, so the negated cell position brings it to the common
    // origin: a cell at (200, -100) sends it to (-200, 100). That way all colour cells meet in one
    // point.
    args.x = -own.x;
    args.y = -own.y;
    args.time = ShuffleMoveTime;
    // Cells leave one after another. At 0.02 s apart, the last of 99 starts after 98 x 0.02 = 1.96
    // s.
    args.delay = float(i) * ShuffleDelayTime;
    args.isLocal = true;
    args.easeType = engine::tween::EaseType::EaseInOutBack;
    // All tweens last equally long, so the one that starts last also ends last, and it alone
    // carries on to the next step.
    if (i + 1 == cells.size()) {
      args.onComplete = "ShuffleAnimeMoveEnd";
      args.onCompleteTarget = gameObject();
    }
    engine::tween::MoveTo(b->moveObject, args);
  }
}

void StageModeManager::ShuffleAnimeMoveEnd() {
  if (!blockManager) return;
  // The blocks are dealt anew while they lie gathered in one point, so the change happens before
  // they spread out. The colour cells are then fetched again, as the deal may have changed them.
  blockManager->CreateBlocks();
  const std::vector<Block*> cells = blockManager->GetColorBlock();
  // From the last cell to the first; the first cell's tween, started last, ends the shuffle.
  for (size_t k = 0; k < cells.size(); ++k) {
    Block* b = cells[cells.size() - 1 - k];
    engine::tween::TweenArgs args;
    // Zero is the resting offset within the cell, so each part returns to its own place.
    args.x = 0;
    args.y = 0;
    args.time = ShuffleReturnMoveTime;
    args.delay = float(k) * ShuffleReturnDelayTime;
    args.isLocal = true;
    args.easeType = engine::tween::EaseType::EaseInOutBack;
    if (k + 1 == cells.size()) {
      args.onComplete = "ShuffleAnimeReturnMoveEnd";
      args.onCompleteTarget = gameObject();
    }
    engine::tween::MoveTo(b->moveObject, args);
  }
  // Without a single colour cell no tween would call the end, so it is called directly.
  if (cells.empty()) ShuffleAnimeReturnMoveEnd();
}

void StageModeManager::ShuffleAnimeReturnMoveEnd() {
  if (blockManager) {
    Block* base = blockManager->blockBase;
    for (Block* b : blockManager->GetColorBlock()) {
      // Depths are taken from the template cell blockBase, since the earlier values were not kept.
      if (base && base->sprite && b->sprite) b->sprite->depth = base->sprite->depth;
      if (base && base->hideSprite && b->hideSprite) b->hideSprite->depth = base->hideSprite->depth;
    }
  }
  // StopFinish frees the board that OnClickShuffleButton paused.
  StopFinish();
  shuffleAnime = false;
  shuffleUse = true;
}

// ---- clock and confirmations

bool StageModeManager::TimeGaugeStop() const {
  // The clock is held during a strike, a shuffle or a skill. Merely being in a hammer mode, while
  // choosing a cell, does not stop it.
  return hammerAnimeFlag || colorHammerAnimeFlag || shuffleAnime || skillStart;
}

void StageModeManager::StopFinishCheckWindow() {
  // Closing a window must not free the board while a result, a skill or a booster animation still
  // needs it held.
  if (resultFlag || skillTargetSelect || skillStart || hammerAnimeFlag || colorHammerAnimeFlag ||
      shuffleAnime)
    return;
  StopFinish();
}

void StageModeManager::BuySuccessHammer() {
  if (SaveData* owner = SaveData::instance()) {
    // Adds three hammers and saves at once.
    owner->data.hammerPoint += 3;
    owner->Save();
  }
}

void StageModeManager::OpenDiamondShopWindow() {
  if (diamondShopWindow) diamondShopWindow->Open();
}

void StageModeManager::OpenCoinShopWindow() {
  if (coinShopWindow) coinShopWindow->Open();
}

void StageModeManager::SetBannerActive() {
  if (bannerAdBalance) bannerAdBalance->SetBanner(!StageAdForceHide);
}
