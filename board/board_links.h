#pragma once
// What the board uses of the stage controller and the time gauge, which live
// above the board. The stage controller implements these; tests use doubles.

#include "engine/ui/sprite_widget.h"

class BoardStageController {
 public:
  // Moves a pre-stage add-time booster gives.
  static constexpr int RestTouchPlus = 3;
  static constexpr const char* ColorFlowerBoxFullName = "flower_box_3";

  virtual ~BoardStageController() = default;
  virtual bool resultFlag() const = 0;
  virtual int restTouchPlus() const = 0;
  virtual void set_restTouchPlus(int value) = 0;
  virtual bool restTouchInit() const = 0;
  virtual int restTouchTotal() const = 0;
  virtual int restTouchValue() const = 0;
  virtual void set_restTouch(int value) = 0;
  virtual void set_ColorFlower(bool on) = 0;
  // May be none.
  virtual engine::ui::SpriteWidget* flowerSprite() const = 0;
};

class BoardTimeGauge {
 public:
  virtual ~BoardTimeGauge() = default;
  virtual void AddTime(float seconds, bool force) = 0;
};
