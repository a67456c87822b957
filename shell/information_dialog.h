#pragma once
// The server notices dialog as the first scene lays it out: a message window
// with a title, two answer buttons, a close button and the news put-off check
// box, made under the app-wide manager's object so it lives as long as the
// manager. Sets the manager's dialog fields.
//
// While it shows, the dialog draws above everything of the scene it is over
// and takes every touch, inside and outside its frame; a scene that replaces
// that scene closes it.
//
//   MainManager* manager = go->AddComponent<MainManager>();
//   BuildInformationDialog(*manager);

class MainManager;

// The panel depth of the dialog: above every scene's widgets, below the
// display filter and the scene fade (1000).
inline constexpr int InformationDialogPanelDepth = 900;

void BuildInformationDialog(MainManager& manager);
