#pragma once
// A placeholder "StageSelect000" until the stage maps come: a large map the
// camera pans and pinches over, the top bar with its wheel, and the lives row.
//
//   RegisterStageSelectPlaceholder();
//   engine::Scenes::LoadScene("StageSelect000");

void RegisterStageSelectPlaceholder();
