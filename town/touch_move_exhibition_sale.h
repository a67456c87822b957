#pragma once
// TouchMoveExhibitionSale: the market view's camera. The town's drag and
// pinch with a smaller least size (7), and a 0.5 s zoom onto a tapped set
// and back.
//
//   marketMove->SetZoom(slotPosition);   // onto the set, size 7
//   marketMove->ReturnZoom();            // back where it was

#include "shell/touch_move.h"

class TouchMoveExhibitionSale : public TouchMove {
 public:
  static constexpr float MaxSize = 7;
  static constexpr float ZoomTime = 0.5f;

  bool isZoom = false;
  float zoomCount = 0;
  engine::Vector3 zoomStartPos{}, zoomFinishPos{};
  float startSize = 0, finishSize = 0;

  float MinSize() const override { return 7; }
  void SetZoom(engine::Vector3 pos);
  void ReturnZoom();
  void Update() override;
};
