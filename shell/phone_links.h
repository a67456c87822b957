#pragma once
// The app shell's way to the phone's bridges: local notifications, the
// analytics event and the quit hook of the framework's quit dialogs.
//
//   phone_links::CancelAllNotifications();
//   phone_links::SendEvent("Cage", "Click", "Cage_Title");

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace phone_links {

// Schedules one notification on the phone and remembers its id.
void SetNotification(int id, const std::string& title, const std::string& text,
                     const std::string& subText, const std::string& info, int delayTime,
                     bool timestamp);
// Cancels every remembered id and forgets them.
void CancelAllNotifications();
// The ids scheduled and not yet cancelled, in order.
std::vector<int> ScheduledIds();

// One analytics event (the label is not sent).
void SendEvent(const std::string& category, const std::string& action, const std::string& label);

// Hands the install-attribution service its developer key; true when the
// service reported an attribution id.
bool StartAttribution(const std::string& developerKey);
// Asks the offer-wall service for the player's balance.
void RequestOfferWallBalance();

// Shows a yes/no dialog; "yes" sends `method` to `target` by name, "no"
// only closes it.
void ShowQuitDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no, engine::GameObject* target, const std::string& method);
// Answers the open dialog (the desktop's and the tests' way); false when
// none is open.
bool AnswerQuitDialog(bool positive);

// The step the framework's quit dialogs run on a positive answer.
void SetQuitHook(std::function<void()> hook);

}  // namespace phone_links
