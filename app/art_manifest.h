#pragma once
// The names of the pictures the game asks for, read from the code's own
// tables: every picture widget of the loaded scenes (inactive ones too),
// every page a stage map can show, every frame a stage icon can take, the
// goods' pictures of every master building and food, and the board's
// pictures of each cell kind, colour and state. A headless run
// writes them (--art-names); the manifest test checks each has a picture
// and that no atlas holds a picture nobody asks for.
//
//   ArtNames names;
//   CollectSceneArt(names);
//   WriteFile(path, FormatArtNames(names));

#include <compare>
#include <set>
#include <string>

class BlockManager;

struct ArtName {
  std::string atlas;  // empty: a picture file of the sprite's name
  std::string sprite;
  auto operator<=>(const ArtName&) const = default;
};
using ArtNames = std::set<ArtName>;

// Every name the loaded scenes can ask for.
void CollectSceneArt(ArtNames& out);
// The board's pictures: each kind's from its attribute table with its
// overlay, the colour seeds, and those named beside the table (plates,
// doors, stones, enemies, clovers, time bomb digits, black holes).
void CollectBoardArt(BlockManager& board, ArtNames& out);

// One name a line: "<atlas> <sprite>", "-" for no atlas.
std::string FormatArtNames(const ArtNames& names);
ArtNames ParseArtNames(const std::string& text);
