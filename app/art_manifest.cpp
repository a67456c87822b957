#include "app/art_manifest.h"

#include <sstream>

#include "board/block_manager.h"
#include "board/cell_codes.h"
#include "board/clover.h"
#include "engine/core/game_object.h"
#include "engine/ui/sprite_widget.h"
#include "pets/cat_select_window.h"
#include "play/stage_hand_over.h"
#include "play/stage_unlock_item.h"
#include "select/stage_icon.h"
#include "select/stage_map_manager.h"
#include "select/stage_select_map_bg.h"
#include "shell/cat_atlas_list.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"

namespace {

void Add(ArtNames& out, const std::string& atlas, const std::string& sprite) {
  if (!sprite.empty()) out.insert({atlas, sprite});
}

// Each page the map's backgrounds show, named by the background's own rule
// with the page name of the map's mode (the mode table's).
void CollectMapPages(StageMapManager& map, ArtNames& out) {
  const auto& modes = StageHandOver::state().StageMapList;
  const size_t mode =
      size_t(map.difficult ? StageMapManager::Mode::Difficult : StageMapManager::Mode::Normal);
  if (mode >= modes.size()) return;
  for (const engine::Ref<StageSelectMapBg>& ref : map.stageSelectMapBgList) {
    StageSelectMapBg* bg = ref.get();
    if (!bg || !bg->sprite) continue;
    const int shownNo = bg->bgNo;
    const std::string shownName = bg->bgName;
    const std::string atlas = bg->sprite->atlas, sprite = bg->sprite->spriteName();
    bg->bgName = modes[mode].bgName;
    for (int page = 1; page <= map.mapNum; ++page) {
      bg->bgNo = page;
      bg->SetSprite();
      Add(out, bg->sprite->atlas, bg->sprite->spriteName());
    }
    bg->bgNo = shownNo;
    bg->bgName = shownName;
    bg->sprite->atlas = atlas;
    bg->sprite->set_spriteName(sprite);
  }
}

// The pictures of the rewards the master table lists for the stages, named
// by the ready window's reward rows.
void CollectStageRewards(ArtNames& out) {
  const SaveData* owner = SaveData::instance();
  if (!owner) return;
  for (auto* row : engine::FindObjectsOfType<StageUnlockItem>(true)) {
    engine::ui::SpriteWidget* sprite = row->itemSprite.get();
    if (!sprite) continue;
    const std::string atlas = sprite->atlas, name = sprite->spriteName();
    for (const Mst_Stage_Item& item : owner->mstStageItemList) {
      StageUnlockItem::SetStageItemSpriteName(sprite, item.recipe == 1, item.recipe_id);
      Add(out, sprite->atlas, sprite->spriteName());
    }
    sprite->atlas = atlas;
    sprite->set_spriteName(name);
  }
}

// The frames of the Normal world's icons: one per frame number, and the lock.
void CollectIconFrames(ArtNames& out) {
  const auto& maps = StageHandOver::state().StageMapList;
  const int frames = maps.empty() ? 0 : maps[size_t(StageMapManager::Mode::Normal)].frameMax;
  for (int frame = 1; frame <= frames; ++frame)
    Add(out, CatAtlasList::Normal(), "frame_6_" + std::to_string(frame));
  Add(out, CatAtlasList::Normal(), "frame_6_stage_lock");
}

// The pictures of the catalogue's rows, which the buy window draws for the
// row it is opened on.
void CollectCatalogue(ArtNames& out) {
  for (const BuyDiamondButton::Item& row : BuyDiamondButton::itemList())
    Add(out, BuyDiamondButton::ItemAtlas(row), row.itemSpriteName);
}

// The goods' pictures of every master building and food, which any reward
// list, shop or gift may show; named on a borrowed picture widget by the
// item rule, then the widget is put back as it was.
void CollectGoods(engine::ui::SpriteWidget& sprite, ArtNames& out) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  using Category = BuyDiamondWindow::Category;
  const std::string atlas = sprite.atlas, name = sprite.spriteName();
  auto add = [&](Category category, int itemId) {
    BuyDiamondWindow::SetSpriteName(&sprite, category, itemId, false);
    Add(out, sprite.atlas, sprite.spriteName());
  };
  for (const Mst_Building& b : owner->buildingList)
    if (b.category >= 1 && b.category <= 4) add(Category(41 + b.category), b.id);
  const auto& foods = owner->GetMstItemList(ORMAccessMst::MstItemCategory::food);
  for (size_t number = 1; number <= foods.size(); ++number) add(Category::Food, int(number));
  sprite.atlas = atlas;
  sprite.set_spriteName(name);
}

}  // namespace

void CollectBoardArt(BlockManager& board, ArtNames& out) {
  if (board.blockAttributeList.empty()) board.BuildBlockAttributeList();
  for (const Block::Attribute& a : board.blockAttributeList) {
    for (const std::string& name : a.spriteNames) {
      Add(out, "", name);
      // A seed of a colour flower: its picture number changes and the colour follows.
      const std::string& from = board.spriteNamesSeedNo;
      if (auto at = name.find(from); at != std::string::npos && !from.empty()) {
        std::string coloured = name;
        coloured.replace(at, from.size(), board.spriteNamesColorSeedNo);
        for (int colour = 1; colour <= board.blockColorTotal; ++colour)
          Add(out, "", coloured + "_" + std::to_string(colour));
      }
    }
    Add(out, "", a.onSpriteName);
  }
  for (const auto* list :
       {&board.plateSpriteNames, &board.spriteNamesClearBlock, &board.spriteNamesRebornLock,
        &board.spriteNamesSeed, &board.spriteNamesRibbon, &board.spriteNamesLoopPlate,
        &board.colorEnemySpriteNames, &board.colorEnemyBossSpriteNames,
        &board.colorRestTouchTimeBombSpriteNames})
    for (const std::string& name : *list) Add(out, "", name);
  for (const std::string* name : {&board.colorEnemy2SpriteName, &board.spriteNameSquareLine,
                                  &board.spriteNameSquareLineArrow, &board.spriteNameBlackHole})
    Add(out, "", *name);
  for (const char* name :
       {BlockManager::lockDoorSpriteName, BlockManager::lockDoorKeySpriteName,
        BlockManager::scoreLockDoorSpriteName, BlockManager::stoneSpriteName,
        BlockManager::stoneBreakSpriteName, Clover::kBrokenLeaf, Clover::kWholeClover})
    Add(out, "", name);
  for (int count = 0; count <= 9; ++count) Add(out, "", board.GetTimeBombSprite(count));
  for (int colour = 1; colour <= board.blockColorTotal; ++colour)
    Add(out, "", "block_42_" + std::to_string(colour));  // a clover's leaf of a colour
  for (const CellCode* c = CellCodesBegin(); c != CellCodesEnd(); ++c) Add(out, "", c->text);
}

// The pet list's icons: one per master pet kind (owned pets show theirs, so
// any kind may be asked for), from the background atlas.
void CollectPetIcons(ArtNames& out) {
  const SaveData* owner = SaveData::instance();
  if (!owner) return;
  for (const Mst_Cat& cat : owner->mst_catList)
    Add(out, CatAtlasList::Background(), CatManager::GetImageNameNGUI(cat.id));
}

void CollectSceneArt(ArtNames& out) {
  const auto widgets = engine::FindObjectsOfType<engine::ui::SpriteWidget>(true);
  for (auto* widget : widgets) Add(out, widget->atlas, widget->spriteName());
  if (!widgets.empty()) CollectGoods(*widgets.front(), out);
  for (auto* map : engine::FindObjectsOfType<StageMapManager>(true)) CollectMapPages(*map, out);
  if (!engine::FindObjectsOfType<StageIcon>(true).empty()) CollectIconFrames(out);
  for (auto* board : engine::FindObjectsOfType<BlockManager>(true)) CollectBoardArt(*board, out);
  CollectStageRewards(out);
  if (!engine::FindObjectsOfType<CatSelectWindow>(true).empty()) CollectPetIcons(out);
  if (!engine::FindObjectsOfType<BuyDiamondWindow>(true).empty()) CollectCatalogue(out);
}

std::string FormatArtNames(const ArtNames& names) {
  std::string text;
  for (const ArtName& n : names) text += (n.atlas.empty() ? "-" : n.atlas) + " " + n.sprite + "\n";
  return text;
}

ArtNames ParseArtNames(const std::string& text) {
  ArtNames names;
  std::istringstream lines(text);
  std::string atlas, sprite;
  while (lines >> atlas >> sprite) names.insert({atlas == "-" ? "" : atlas, sprite});
  return names;
}
