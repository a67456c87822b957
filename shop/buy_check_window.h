#pragma once
// Stand-in for the not-enough-currency prompt; the stage only links it.

#include "engine/core/component.h"

class BuyCheckWindow : public engine::Behaviour {};
