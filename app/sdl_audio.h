#pragma once
// The desktop's sound: an engine audio backend on SDL2_mixer.

#include <memory>
#include <string>

#include "engine/audio/audio.h"

// Opens the sound device; nullptr with `error` set when there is none.
std::unique_ptr<engine::AudioBackend> OpenSdlAudio(std::string& error);
