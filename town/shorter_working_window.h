#pragma once
// Stand-in of the timer shortening window: the hub only holds it for the
// buildings' taps; the shortening's screen brings the real one.

#include "engine/core/component.h"

class ShorterWorkingWindow : public engine::Behaviour {};
