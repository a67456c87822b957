/*
 * Reads and writes single preferences, falling back on the built-in default while a key is absent.
 */
#include "state/diamond_shop_prefs.h"

#include "platform/prefs.h"

using platform::PlayerPrefs;

int shop_prefs::IntPref::Get() const {
  return PlayerPrefs::GetInt(key, def);
}
void shop_prefs::IntPref::Set(int value) const {
  PlayerPrefs::SetInt(key, value);
}
bool shop_prefs::FlagPref::Get() const {
  // A stored value other than 0 or 1 reads off in both ways of storing.
  return PlayerPrefs::GetInt(key, def) == (onIsZero ? 0 : 1);
}
void shop_prefs::FlagPref::Set(bool on) const {
  // For an on-is-0 key, on stores 0 and off stores 1.
  PlayerPrefs::SetInt(key, on == !onIsZero ? 1 : 0);
}
std::string shop_prefs::TextPref::Get() const {
  return PlayerPrefs::GetString(key, def);
}
void shop_prefs::TextPref::Set(const std::string& value) const {
  PlayerPrefs::SetString(key, value);
}
float shop_prefs::FloatPref::Get() const {
  return PlayerPrefs::GetFloat(key, def);
}
void shop_prefs::FloatPref::Set(float value) const {
  PlayerPrefs::SetFloat(key, value);
}
