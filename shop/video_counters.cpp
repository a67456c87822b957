// The rewarded-video rules per heart type (in the preferences) and the
// per-type counters of the player record.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/prefs.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"

namespace {

using HeartType = DiamondShop::HeartType;
using UnityAdsType = DiamondShop::UnityAdsType;
using platform::PlayerPrefs;

// These names end the stored preference keys, so changing one would cut players off from the
// settings already saved under it. Values other than the three refills share the name Max.
const char* Name(HeartType t) {
  switch (t) {
    case HeartType::Life:
      return "Life";
    case HeartType::Stamina:
      return "Stamina";
    case HeartType::Disease:
      return "Disease";
    default:
      return "Max";
  }
}

// The preference key of a prefix and a type's name, built on the stack: the
// stage asks for these every frame.
class Key {
 public:
  // Both copies are capped at the 48 bytes of the buffer, so a long key is cut short, not overrun.
  // The type's name comes last and would be lost first, making types share a key; the longest in
  // use, UnityAdsDailyDispNumKey with Stamina or Disease, takes 30.
  Key(std::string_view prefix, HeartType t) {
    const std::string_view name = Name(t);
    size_ = std::min(prefix.size(), sizeof text_);
    std::memcpy(text_, prefix.data(), size_);
    const std::size_t more = std::min(name.size(), sizeof text_ - size_);
    std::memcpy(text_ + size_, name.data(), more);
    size_ += more;
  }
  // The view points into this object and has no closing zero. It is good for a temporary passed in
  // a call, but must not be kept after that statement.
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[48];
  std::size_t size_ = 0;
};

// The two counters of a heart type; nullptr without a record or for Max.
struct Counters {
  // Both point into the live player record, so writing through them changes the record in memory
  // and saves nothing.
  int* daily;
  int* meter;
};
std::optional<Counters> CountersOf(HeartType t) {
  SaveData* owner = SaveData::instance();
  if (!owner) return std::nullopt;
  SaveData::Data& d = owner->data;
  switch (t) {
    case HeartType::Life:
      return Counters{&d.unityAdsDaily, &d.unityAdsHeartNum};
    case HeartType::Stamina:
      return Counters{&d.unityAdsStaminaDaily, &d.unityAdsStaminaNum};
    case HeartType::Disease:
      return Counters{&d.unityAdsDiseaseDaily, &d.unityAdsDiseaseNum};
    default:
      return std::nullopt;
  }
}

}  // namespace

int DiamondShop::GetUnityAdsType(HeartType t) {
  return PlayerPrefs::GetInt(Key("UnityAdsTypeKey", t), 0);
}
void DiamondShop::SetUnityAdsType(HeartType t, int type) {
  PlayerPrefs::SetInt(Key("UnityAdsTypeKey", t), type);
}
int DiamondShop::GetUnityAdsDailyDispNum(HeartType t) {
  return PlayerPrefs::GetInt(Key("UnityAdsDailyDispNumKey", t), 1);
}
void DiamondShop::SetUnityAdsDailyDispNum(HeartType t, int num) {
  PlayerPrefs::SetInt(Key("UnityAdsDailyDispNumKey", t), num);
}
int DiamondShop::GetUnityAdsHeartMaxNum(HeartType t) {
  return PlayerPrefs::GetInt(Key("UnityAdsHeartMaxNumKey", t), 3);
}
void DiamondShop::SetUnityAdsHeartMaxNum(HeartType t, int num) {
  PlayerPrefs::SetInt(Key("UnityAdsHeartMaxNumKey", t), num);
}
int DiamondShop::GetUnityAdsHeartTime(HeartType t) {
  return PlayerPrefs::GetInt(Key("UnityAdsHeartTimeKey", t), 10800);
}
void DiamondShop::SetUnityAdsHeartTime(HeartType t, int seconds) {
  PlayerPrefs::SetInt(Key("UnityAdsHeartTimeKey", t), seconds);
}
// Stored the wrong way round, with 0 for available, so a key that was never written counts as a
// video still to be seen.
bool DiamondShop::GetUnityAdsStart(HeartType t) {
  return PlayerPrefs::GetInt(Key("UnityAdsStartKey", t), 0) == 0;
}
void DiamondShop::SetUnityAdsStart(HeartType t, bool available) {
  PlayerPrefs::SetInt(Key("UnityAdsStartKey", t), available ? 0 : 1);
}

// Without a counter the answer is 999, which the daily rule reads as used up for limits up to that
// number. The setter silently drops the value in the same case.
int DiamondShop::GetUnityAdsDaily(HeartType t) {
  auto c = CountersOf(t);
  return c ? *c->daily : 999;
}
void DiamondShop::SetUnityAdsDaily(HeartType t, int value) {
  if (auto c = CountersOf(t)) *c->daily = value;
}
int DiamondShop::GetHeartNum(HeartType t) {
  auto c = CountersOf(t);
  return c ? *c->meter : 0;
}
void DiamondShop::SetHeartNum(HeartType t, int heartNum) {
  if (auto c = CountersOf(t)) *c->meter = heartNum;
}

// True means the refill is not needed: five lives or more, full stamina, or no disease to cure.
// Without a player record it is also true, which keeps GetUnityAdsActive from offering a video.
bool DiamondShop::GetNoDispSpecialFlag(HeartType t) {
  const SaveData* owner = SaveData::instance();
  if (!owner) return true;
  switch (t) {
    case HeartType::Life:
      return owner->data.chancePoint > 4;
    case HeartType::Stamina:
      return owner->StaminaMax();
    case HeartType::Disease:
      return !owner->CheckExistFeelingType(SaveData::FeelingType::Disease);
    default:
      return false;
  }
}

// Need comes before the rule, so even AnyTime offers nothing to a player with full lives. With a
// daily limit of 2, counts 0 and 1 are offered and 2 is not.
bool DiamondShop::GetUnityAdsActive(HeartType t) {
  if (GetNoDispSpecialFlag(t)) return false;
  switch (UnityAdsType(GetUnityAdsType(t))) {
    case UnityAdsType::AnyTime:
      return true;
    case UnityAdsType::Daily:
      return GetUnityAdsDaily(t) < GetUnityAdsDailyDispNum(t);
    case UnityAdsType::Start:
      return GetUnityAdsStart(t);
    default:
      return false;
  }
}

// Passing false uses up one view; true does nothing. The daily count stops at the limit and is
// saved at once, the start rule marks its preference as used, and AnyTime has nothing to use up.
void DiamondShop::SetUnityAdsActive(HeartType t, bool value) {
  if (value) return;
  switch (UnityAdsType(GetUnityAdsType(t))) {
    case UnityAdsType::Daily:
      if (GetUnityAdsDaily(t) < GetUnityAdsDailyDispNum(t)) {
        SetUnityAdsDaily(t, GetUnityAdsDaily(t) + 1);
        if (SaveData* owner = SaveData::instance()) owner->Save();
      }
      break;
    case UnityAdsType::Start:
      if (GetUnityAdsStart(t)) SetUnityAdsStart(t, false);
      break;
    default:
      break;
  }
}

bool DiamondShop::GetUnityAdsActiveAll() {
  for (HeartType t : {HeartType::Life, HeartType::Stamina, HeartType::Disease})
    if (GetUnityAdsActive(t)) return true;
  return false;
}

// Clears the daily counts in the record but does not save it; that is left to the caller.
void DiamondShop::InitUnityAdsDailyAll() {
  for (HeartType t : {HeartType::Life, HeartType::Stamina, HeartType::Disease})
    SetUnityAdsDaily(t, 0);
}

bool DiamondShop::GetHeartTypeItemGetFlag(HeartType t) {
  const size_t i = size_t(t);
  // The type's number is the index, and the bound keeps Max out of the three flags. A negative
  // value turns into a huge size_t and is refused too.
  return i < 3 && switches().HeartTypeItemGetFlag[i];
}
void DiamondShop::SetHeartTypeItemGetFlag(HeartType t, bool value) {
  const size_t i = size_t(t);
  if (i < 3) switches().HeartTypeItemGetFlag[i] = value;
}

int DiamondShop::GetUnityAdsItemNum(HeartType t) {
  return t == HeartType::Stamina ? RecoveryStaminaVideoValue() : 0;
}
