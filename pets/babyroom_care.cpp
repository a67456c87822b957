// The nursery's care table and its statics: the steps every baby goes
// through, the current step, and the two first-visit flags.

#include <algorithm>

#include "framework/reset_static.h"
#include "pets/babyroom_manager.h"
#include "platform/prefs.h"
#include "state/record_links.h"
#include "state/save_data.h"

namespace {

struct Statics {
  engine::Ref<BabyroomManager> instance;
  std::optional<BabyroomManager::BabyCare> current;
  bool baitMode = false;
};
Statics& S() {
  return ResetStatic<Statics>();
}

// The cool time in minutes of each run of steps: a run ends at its last step.
struct Run {
  int lastStep, minutes;
};
// Runs must stay in rising order of lastStep, because each one begins where the list built so far
// ends.
constexpr Run kCoolTimeRuns[] = {{1, 180},  {6, 190},  {11, 200}, {16, 210}, {21, 220},
                                 {25, 230}, {29, 240}, {34, 250}, {37, 260}, {41, 270},
                                 {45, 280}, {48, 290}, {50, 300}};

// The list's size gives the next id, so ids run from 1 to 50 without gaps. Step 7 falls in the run
// that ends at 11 and becomes {7, 21, 200}, as 2 * 7 + 7 is 21.
std::vector<BabyroomManager::BabyCare> MakeCareList() {
  std::vector<BabyroomManager::BabyCare> list;
  for (const Run& run : kCoolTimeRuns)
    for (int id = int(list.size()) + 1; id <= run.lastStep; ++id)
      list.push_back({id, 2 * id + 7, run.minutes});
  return list;
}

// The stored number is the reverse of the flag: a key that was never written reads as 0 and gives
// true. Setting the flag to false stores 1.
bool PrefFlag(const char* key) {
  return platform::PlayerPrefs::GetInt(key, 0) == 0;
}
void SetPrefFlag(const char* key, bool value) {
  platform::PlayerPrefs::SetInt(key, value ? 0 : 1);
  platform::PlayerPrefs::Save();
}

}  // namespace

BabyroomManager* BabyroomManager::Instance() {
  return S().instance.get();
}
void BabyroomManager::SetInstance(BabyroomManager* manager) {
  S().instance = manager;
}

const std::vector<BabyroomManager::BabyCare>& BabyroomManager::BabyCareList() {
  static const std::vector<BabyCare> list = MakeCareList();
  return list;
}

std::optional<BabyroomManager::BabyCare>& BabyroomManager::CurrentBabyCare() {
  return S().current;
}

bool& BabyroomManager::BaitMode() {
  return S().baitMode;
}

bool BabyroomManager::CheckLevel() {
  SaveData* owner = SaveData::instance();
  return owner && owner->GetCurrentLevelNum() > 1;
}

bool BabyroomManager::Initial() {
  return PrefFlag(BabyroomInitialKey);
}
void BabyroomManager::Initial(bool value) {
  SetPrefFlag(BabyroomInitialKey, value);
}
bool BabyroomManager::FirstCare() {
  return PrefFlag(BabyroomCareKey);
}
void BabyroomManager::FirstCare(bool value) {
  SetPrefFlag(BabyroomCareKey, value);
}

std::optional<BabyroomManager::BabyCare> BabyroomManager::GetBabyCare(int id) {
  const auto& list = BabyCareList();
  auto it = std::find_if(list.begin(), list.end(), [id](const BabyCare& c) { return c.id == id; });
  if (it == list.end()) return std::nullopt;
  return *it;
}

// The current step becomes empty without a save, or when babyCount is outside the table, such as 0
// or 51.
void BabyroomManager::LoadCurrentBabyCare() {
  const SaveData* owner = SaveData::instance();
  CurrentBabyCare() = owner ? GetBabyCare(owner->data.babyCount) : std::nullopt;
}

// The hook does more than answer: it also makes the step it looked up the current one, or clears
// the current one when the count has no step.
void BabyroomManager::RegisterLinks() {
  record_links::Hooks().babyCareCoolTimeSecond = [](int babyCount) -> std::optional<int> {
    auto step = GetBabyCare(babyCount);
    CurrentBabyCare() = step;
    if (!step) return std::nullopt;
    return step->coolTimeSecond();
  };
}

// Only the registered manager clears the pointer, so an old one destroyed late does not remove its
// successor.
void BabyroomManager::OnDestroy() {
  if (S().instance.get() == this) S().instance = nullptr;
}
