/*
 * Reports failed saves through one flag kept between calls: the first failure sets it, later ones
 * return at once, and a good save clears it.
 */
#include "state/save_failure_report.h"

#include "engine/core/log.h"
#include "framework/alert_dialog.h"
#include "framework/reset_static.h"
#include "state/record_links.h"

namespace save_failure_report {
namespace {
struct State {
  bool told = false;  // since the last good save
};
}  // namespace

void Saved() {
  ResetStatic<State>().told = false;
}

void Failed(const std::string& file, const std::string& why, RecordShell* shell) {
  State& s = ResetStatic<State>();
  if (s.told) return;
  s.told = true;
  engine::log::Error("player record not saved: " + file + ": " + why +
                     "; tried again at the next save");
  // The flag is already set here, so a failure without a shell uses up the one report: a later
  // failure that has a shell shows no dialog until Saved() is called.
  if (!shell) return;
  using Slot = RecordShell::TextSlot;
  const AlertDialog::Paramater::Button ok(shell->LocalizationGet("DialogOk", Slot::Button), nullptr,
                                          "", "");
  AlertDialog::Show(AlertDialog::Paramater(
      AlertDialog::drawable::ic_dialog_alert,
      shell->LocalizationGet("SaveFailedTitle", Slot::Normal),
      shell->LocalizationGet("SaveFailedMessage", Slot::Normal), ok, std::nullopt, std::nullopt,
      std::vector<std::optional<engine::Value>>{}));
}

}  // namespace save_failure_report
