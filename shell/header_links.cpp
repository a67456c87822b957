/*
 * Answers the bar's questions by calling the step registered in one shared table, with a fixed
 * default while that step is empty, so callers need no check of their own.
 */
#include "shell/header_links.h"

#include "framework/reset_static.h"
#include "shell/shell_links.h"

namespace header_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

const SaveData::Data& Record() {
  // Static because a reference is returned: without an owner it still points to a live record.
  static const SaveData::Data none{};
  SaveData* owner = SaveData::instance();
  return owner ? owner->data : none;
}

bool ShopFlagOn(ShopFlag flag) {
  return shell_links::CallOr(Hooks().shopFlag, false, flag);
}
bool TapJoyShow(TapjoyPlace place) {
  return shell_links::CallOr(Hooks().tapJoyShow, false, place);
}
FingerType ActiveFinger() {
  return shell_links::CallOr(Hooks().activeFingerPrefsKey, FingerType::Max);
}
bool FingerOn(FingerType type) {
  return shell_links::CallOr(Hooks().fingerPrefsKey, false, type);
}
void ClearFinger(FingerType type) {
  shell_links::CallIf(Hooks().clearFingerPrefs, type);
}
bool ReadyActive() {
  return shell_links::CallOr(Hooks().readyActive, false);
}

}  // namespace header_links
