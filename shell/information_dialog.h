#pragma once
// The server notices dialog as the first scene lays it out: a message window
// with a title, two answer buttons, a close button and the news put-off check
// box, made under the app-wide manager's object so it lives as long as the
// manager. Sets the manager's dialog fields.
//
//   MainManager* manager = go->AddComponent<MainManager>();
//   BuildInformationDialog(*manager);

class MainManager;

void BuildInformationDialog(MainManager& manager);
