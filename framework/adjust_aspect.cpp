/*
 * Fits a camera to the component's width and height each time the component is enabled.
 */
#include "framework/adjust_aspect.h"

namespace Velkor {

void AdjustAspect::OnEnable() {
  // A camera found here stays in target, so later enables skip the lookup; with none found, Adjust
  // gets null.
  if (!target) target = GetComponent<engine::Camera>();
  Adjust(target.get(), width, height);
}

}  // namespace Velkor
