#include "town/city_header.h"

#include <string>

#include "state/save_data.h"

void CityHeader::Update() {
  if (diamondDummyNow < diamondDummy)
    ++diamondDummyNow;
  else if (diamondDummyNow > diamondDummy)
    --diamondDummyNow;
  const SaveData* owner = SaveData::instance();
  if (diamondNum && owner)
    diamondNum->set_text(std::to_string(owner->data.diamondPoint - diamondDummyNow));
}
