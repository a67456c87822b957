#pragma once
// Stand-in for the unlock notices of the stage result; the stage only links it.

#include "engine/core/component.h"

class UnlockManager : public engine::Behaviour {};
