#pragma once
// Stand-in for the level-up notice of the stage result; the stage only links it.

#include "engine/core/component.h"

class LevelUpManager : public engine::Behaviour {};
