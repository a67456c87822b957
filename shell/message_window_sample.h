#pragma once
// "MessageWindowSample": the shared message window at work over a backdrop,
// beside a button that wears a count badge. The window pops open on start;
// its OK button closes it.
//
//   RegisterMessageWindowSample();
//   engine::Scenes::LoadScene(kMessageWindowSampleName);

inline constexpr const char* kMessageWindowSampleName = "MessageWindowSample";

void RegisterMessageWindowSample();
