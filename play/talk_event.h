#pragma once
// Stand-in for the story dialogues; the controller only hides its object.

#include "engine/core/component.h"

class TalkEvent : public engine::Behaviour {};
