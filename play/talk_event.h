#pragma once
// The story talk of the puzzle scene: short exchanges of lines with faces,
// shown before a stage of the normal map or after its clear. Lines slide in
// one at a time and stack downward, the player's indented to the right;
// the board is off while a talk runs.
//
//   talkEvent->finishCallMethods.push_back([this] { StartPlay(); });
//   talkEvent->Open(false);   // before the stage; true after its clear
//
// Each line's OK button sends "Next" to the talk's object. When the talk
// ends, or when no talk applies, the finish list runs once and empties.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/touch_message.h"

class BlockManager;

// One shown line; its fields are set in the scene.
class TalkEventIndex : public engine::Behaviour {
 public:
  engine::ui::SpriteWidget* faceSprite = nullptr;
  engine::ui::Label* talkLabel = nullptr;
  TouchMessage* okButton = nullptr;

  TalkEventIndex() = default;
  TalkEventIndex(const TalkEventIndex&) = default;
  void OnCloned(const engine::CloneMap& map) override {
    faceSprite = map.Map(faceSprite);
    talkLabel = map.Map(talkLabel);
    okButton = map.Map(okButton);
  }
};

class TalkEvent : public engine::Behaviour {
 public:
  struct EventData {
    int stageNumber = -1;
    bool clearEventFlag = false;  // false: before the stage; true: after its clear
    std::vector<int> faces;
    std::vector<std::string> talks;
  };

  static constexpr float kLineSpanY = 120;
  static constexpr float kPlayerIndentX = 80;
  static constexpr float kSlideX = 480;
  static constexpr int kLinesInView = 4;
  static constexpr float kScrollEase = 0.3f;

  static const std::vector<EventData> eventDatas;
  static const std::vector<std::string> faceSpriteNames;

  // The board of the stage controller, switched off while a talk shows.
  BlockManager* stageBoard = nullptr;
  TalkEventIndex* indexOriginal = nullptr;
  std::vector<TalkEventIndex*> indexList;
  const EventData* eventData = nullptr;
  int currentIndex = -1;
  std::vector<std::function<void()>> finishCallMethods;
  float indexSpanY = kLineSpanY;

  // Shows the talk of the current stage for the flag, or finishes at once.
  void Open(bool clearEventFlag);
  // The next line, or the end of the talk after the last.
  void Next();
  void CreateIndex(int n);

  void FixedUpdate() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void Finish();
  void SetBoard(bool on);
};
