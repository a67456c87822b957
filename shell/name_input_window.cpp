#include "shell/name_input_window.h"

#include "platform/prefs.h"
#include "state/save_data.h"

bool NameInputWindow::AlreadyNameInputFlag() {
  SaveData* owner = SaveData::instance();
  if (owner && !owner->data.userName.value_or("").empty() &&
      platform::PlayerPrefs::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 0)
    platform::PlayerPrefs::SetInt(AlreadyNameInputFlag_SaveKey, 1);
  return platform::PlayerPrefs::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 1;
}
