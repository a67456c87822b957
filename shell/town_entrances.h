#pragma once
// The town's entrances to its features: each a picture button with its
// caption (font text) on a plate under it, at its place in one table: the
// footer's buttons beside the lives and the stage button, the row above the
// footer, and the column down the left side. The builders of the features
// make their entrance by name and bind its click; the table gives the
// picture and the place.
//
//   GameObject* post = town_entrances::Button(uiRoot, "PostButton", {"PostOffice", Slot::Normal});
//   post->GetComponent<engine::ui::Button>()->onClick.push_back(Callback(owner, "Click"));

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "shell/localization_custom.h"

namespace town_entrances {

struct Entrance {
  const char* name;     // the button's object name
  const char* picture;  // its picture
  engine::Vector3 at;   // the picture's centre in the town's interface
};
// Every entrance, the footer's first.
const std::vector<Entrance>& Table();
const Entrance* Find(const std::string& name);

// An entrance's caption: the text of `key` in the localisation table's
// `slot`, kept in that slot's language as it changes; an empty key shows
// no caption.
struct Caption {
  Caption(const char* key,
          LocalizationCustom::LocalizeType slot = LocalizationCustom::LocalizeType::Button)
      : key(key), slot(slot) {}
  std::string key;
  LocalizationCustom::LocalizeType slot;
};

inline constexpr int kWidth = 64;  // picture size
inline constexpr int kHeight = 56;
inline constexpr int kCaptionY = -30;  // the caption plate's centre under the picture
inline constexpr int kDepth = 40;

// The entrance `name` of the table under `parent` with `caption`, at its
// place, taking taps on its picture and its caption; it carries an
// engine::ui::Button for the caller's click. A name not in the table is
// logged and made at the interface's centre with no picture.
engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const Caption& caption, int depth = kDepth);

// A button drawn as an entrance is, outside the table: `picture` at `at`
// under `parent` with `caption` on its plate, taking taps on both.
engine::GameObject* PictureButton(engine::GameObject* parent, const std::string& name,
                                  const std::string& picture, const Caption& caption,
                                  engine::Vector3 at, int depth = kDepth);

// A wait over an entrance's picture foot: a dark plate and its white label
// (the remaining time), made hidden; the caller shows it while the wait runs.
struct Wait {
  engine::GameObject* plate;
  engine::ui::Label* label;
};
Wait AddWait(engine::GameObject* entrance);

}  // namespace town_entrances
