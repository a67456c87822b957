#pragma once
// Laying out children: a grid of fixed cells and a table sized by its
// children's widgets, plus the bounds helper both use.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/callback.h"

namespace engine::ui {

// The union of the active widgets at or under `content`, in the local units
// of `relativeTo`; `any` tells whether there was one.
Rect RelativeBounds(const Transform& relativeTo, const GameObject& content, bool& any);

// The children a layout places: in sibling order or by name, inactive ones
// left out when asked.
std::vector<Transform*> LayoutChildren(const Transform& parent, bool sorted, bool hideInactive);

class Grid : public Behaviour {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;  // cells before the next row (column); 0: one line
  bool sorted = false;
  bool hideInactive = true;
  CallbackList onReposition;

  // Cell i: right and down from the grid's origin, row after row.
  void Reposition();
  void Start() override { Reposition(); }
  void OnCloned(const CloneMap& map) override { RemapTargets(onReposition, map); }
};

class Table : public Behaviour {
 public:
  enum class Direction { Down, Up };

  int columns = 0;  // children per row; 0: one row
  Direction direction = Direction::Down;
  Vector2 padding{0, 0};
  bool sorted = false;
  bool hideInactive = true;
  CallbackList onReposition;

  // Each column as wide as its widest child, each row as tall as its
  // tallest; children's top-left corners on the cell's, padded.
  void Reposition();
  void Start() override { Reposition(); }
  void OnCloned(const CloneMap& map) override { RemapTargets(onReposition, map); }
};

}  // namespace engine::ui
