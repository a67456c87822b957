#pragma once
// The records and trophies screen: a "Record" tab with four of the player's
// counters and a "Trophy" tab with 45 trophies for play time, logins and
// cleared stages, lit when earned. Rows are copied from one template row per
// tab when the screen starts; a camera the player drags scrolls the lists.
//
//   button->sendObjects.emplace_back(records->gameObject(), "SwitchTab", "Trophy");

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/drag_camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

// One record row.
class RecordIndex : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> titleText, valueText;
  void OnCloned(const engine::CloneMap& map) override {
    titleText = map.Map(titleText);
    valueText = map.Map(valueText);
  }
};

// One trophy row.
class TrophyIndex : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> titleText;
  engine::Ref<engine::ui::SpriteWidget> trophy;
  void OnCloned(const engine::CloneMap& map) override {
    titleText = map.Map(titleText);
    trophy = map.Map(trophy);
  }
};

class RecordManager : public engine::Behaviour {
 public:
  // What a trophy compares with its number.
  enum class TrophyGroup { PlayTime, Login, ClearStage };
  struct Trophy {
    const char* title;
    TrophyGroup group;
    int num;  // hours of play, logins or cleared stages
  };
  static constexpr int kTrophyCount = 45;
  // The trophies in their order on the screen.
  static const Trophy* Trophies();

  // ---- scene data
  engine::Ref<engine::ui::DraggableCamera> draggableCamera;
  engine::Ref<engine::GameObject> recordTabFilter, trophyTabFilter;
  engine::Ref<engine::GameObject> recordWindow, trophyWindow;
  bool recordWindowFlag = false;
  engine::Ref<RecordIndex> recordIndexOriginal;
  float recordIndexHeight = 80;
  engine::Ref<TrophyIndex> trophyIndexOriginal;
  float trophyIndexHeight = 80;
  engine::Ref<engine::GameObject> cameraDragCollider_record, cameraDragCollider_trophy;

  // ---- made at the start
  std::vector<engine::Ref<RecordIndex>> recordIndexList;
  std::vector<engine::Ref<TrophyIndex>> trophyIndexList;
  float cameraDragColliderDefHeight = 1;

  // A trophy's title as the screen shows it, in the body language.
  static std::string Caption(const Trophy& trophy);

  // Seconds as "hh:mm:ss"; from one day on "d.hh:mm:ss". Below 0 reads 0.
  static std::string PlayTimeText(int64_t seconds);
  // Whether the live record has earned a trophy; false without a record.
  static bool Earned(const Trophy& trophy);

  // The drag areas, the record tab, the records, then the trophies.
  void Start() override;
  // The play-time row follows the app's running play time.
  void Update() override;
  // Bound to the tab buttons with "Record" or "Trophy". The list scrolls
  // back to its top; another tab than the one shown switches.
  void SwitchTab(const std::string& tabName);

  const engine::MethodTable* GetMethods() const override;

 private:
  void SizeDragArea(engine::GameObject* area, size_t rows) const;
  template <class Row>
  std::vector<engine::Ref<Row>> MakeRows(Row* original, float height, size_t count) const;
};
