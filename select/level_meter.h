#pragma once
// Stand-in for the level meter of the stage result; the stage only links it.

#include "engine/core/component.h"

class LevelMeter : public engine::Behaviour {};
