#pragma once
// Stand-in for the result stars; the stage only links it.

#include "engine/core/component.h"

class StarManager : public engine::Behaviour {};
