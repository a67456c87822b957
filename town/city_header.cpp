#include "town/city_header.h"

#include <string>

#include "framework/reset_static.h"
#include "state/save_data.h"

namespace {
struct Held {
  int minusCoin = 0;
};
}  // namespace

int& CityHeader::MinusCoin() {
  return ResetStatic<Held>().minusCoin;
}

void CityHeader::Update() {
  if (diamondDummyNow < diamondDummy)
    ++diamondDummyNow;
  else if (diamondDummyNow > diamondDummy)
    --diamondDummyNow;
  const SaveData* owner = SaveData::instance();
  if (diamondNum && owner)
    diamondNum->set_text(std::to_string(owner->data.diamondPoint - diamondDummyNow));
}
