#pragma once
// Running the game: in the desktop window by the real clock, or headless by
// fixed steps.

#include <cstdint>

#include "app/options.h"

class DesktopWindow;

// The random source's start: --seed when given; otherwise the clock for a
// run in the window, so launches differ, and a fixed seed (the engine's
// reset seed) for a headless run, so the same arguments give the same run.
inline constexpr uint64_t kHeadlessSeed = 0;
uint64_t StartSeed(const AppOptions& o, bool desktop, uint64_t clockNanos);

// The real seconds one desktop frame is paced to: the engine's target frame
// rate when one is set, else 1/60 s.
double DesktopFrameSeconds(int targetFrameRate);

// Fixed steps of 1/60 s, then the engine's quit; writes the last frame when
// a screenshot is asked.
int RunHeadless(const AppOptions& o);
// Steps by the real clock until the window closes, the game quits or the
// asked number of frames has run; every way out goes through the engine's
// quit.
int RunDesktop(const AppOptions& o, DesktopWindow& window);
// Opens the window unless headless; with no display says so and runs headless.
int RunApp(const AppOptions& o);
