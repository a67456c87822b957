#pragma once
// What the record owner needs from the screens above it. The app shell
// implements RecordShell and is the owner's `mainManager`; the stage,
// nursery, house and visit screens register their steps here. Until one
// registers, its step does nothing (and gives nothing).
//
//   owner->mainManager = &shell;                     // set by the scene
//   record_links::Hooks().loadStageStars = [] { ... };

#include <functional>
#include <optional>
#include <string>

// The app-wide manager as the record owner sees it.
class RecordShell {
 public:
  // The two text slots of the localisation table.
  enum class TextSlot { Normal = 0, Button = 1 };
  // The sound of a finished building.
  static constexpr int BuildingComplete = 63;

  virtual ~RecordShell() = default;
  // True when the pet and town half of the game is in use.
  virtual bool catFlag() const = 0;
  // Plays a sound effect once (muted and missing sounds play nothing).
  virtual void PlaySound(int soundType) = 0;
  // The text of a key in a slot; the key itself when the table lacks it.
  virtual std::string LocalizationGet(const std::string& key, TextSlot slot) = 0;
  // True when the slot's language is Japanese.
  virtual bool Japanese(TextSlot slot) = 0;
};

namespace record_links {

struct Steps {
  // The stage side's star step of the load: fills the live record's star
  // lists from the stage table, then applies its test-device rule.
  std::function<void()> loadStageStars;
  // The period in seconds of the nursery's care step with this id; nothing
  // when the care table has no such step.
  std::function<std::optional<int>(int babyCount)> babyCareCoolTimeSecond;
  // Opens the house's review window (address, message, harvest flag).
  std::function<void(const std::string&, const std::string&, bool)> openReviewWindow;
  // The extra floors of the friend being visited.
  std::function<int()> friendExtension;
  std::function<std::optional<std::string>()> friendExtensionFloor;
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

}  // namespace record_links
