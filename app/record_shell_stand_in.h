#pragma once
// The app shell as the record owner sees it, until the real app-wide manager
// exists: the pet and town half on, no sound, texts from the localisation
// table.

#include "state/record_links.h"

class RecordShellStandIn : public RecordShell {
 public:
  // The one stand-in of the process.
  static RecordShellStandIn& Get();

  bool catFlag() const override { return true; }
  void PlaySound(int /*soundType*/) override {}
  std::string LocalizationGet(const std::string& key, TextSlot slot) override;
  bool Japanese(TextSlot slot) override;
};

// Creates the persistent record owner "SaveData" on the databases of
// GameDatabases::Create(), with the stand-in shell.
void CreateRecordOwner();
