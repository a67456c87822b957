/*
 * Plays a talk line by line while the board is disabled. Open finds the talk for the current
 * stage, CreateIndex adds a line by copying the hidden template, and Next, sent by a line's OK
 * button, adds another or closes the panel. Both ways out go through Finish, which runs the
 * waiting callables and enables the board again. FixedUpdate scrolls the panel once it holds more
 * lines than fit.
 */
#include "play/talk_event.h"

#include "board/block_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "stages/world_manager.h"

// Indexed by the numbers in EventData::faces, so the order matters: 0 is the player's face, 3 is
// "chara_1".
const std::vector<std::string> TalkEvent::faceSpriteNames{
    "chara_user", "chara_normal_1", "chara_normal2_1", "chara_1",
    "chara_2",    "chara_3",        "chara_4",         "chara_5"};

void TalkEvent::SetBoard(bool on) {
  if (stageBoard) stageBoard->set_enabled(on);
}

void TalkEvent::Open(bool clearEventFlag) {
  if (indexOriginal) indexOriginal->gameObject()->SetActive(false);
  SetBoard(false);
  eventData = nullptr;
  if (WorldManager::worldMode == WorldManager::Mode::Normal) {
    const int stage = WorldManager::GetStageNumber();
    // The first match wins. eventData points into eventDatas, so that list must stay unchanged
    // while a talk runs.
    for (const EventData& e : eventDatas)
      if (e.stageNumber == stage && e.clearEventFlag == clearEventFlag) {
        eventData = &e;
        break;
      }
  }
  // A stage without a talk still goes through Finish, so callers can queue their next step without
  // checking for one.
  if (!eventData || eventData->faces.empty()) {
    eventData = nullptr;
    gameObject()->SetActive(false);
    Finish();
    return;
  }
  gameObject()->SetActive(true);
  CreateIndex(0);
}

void TalkEvent::CreateIndex(int n) {
  if (!eventData || !indexOriginal || n < 0 || n >= int(eventData->faces.size())) return;
  if (currentIndex >= 0 && currentIndex < int(indexList.size()) &&
      indexList[size_t(currentIndex)]) {
    // Only the newest line keeps its OK button, so a tap on an older one can't advance the talk.
    TalkEventIndex* shown = indexList[size_t(currentIndex)];
    if (shown->okButton) shown->okButton->gameObject()->SetActive(false);
  }
  currentIndex = n;
  const engine::Transform& t = indexOriginal->transform();
  TalkEventIndex* line = engine::Instantiate(indexOriginal, t.parent());
  const int face = eventData->faces[size_t(n)];
  line->transform().set_localScale(t.localScale());
  const engine::Vector3 place = t.localPosition() + engine::Vector3{face == 0 ? kPlayerIndentX : 0,
                                                                    -kLineSpanY * float(n), 0};
  line->transform().set_localPosition(place);
  if (line->faceSprite && face >= 0 && face < int(faceSpriteNames.size()))
    line->faceSprite->set_spriteName(faceSpriteNames[size_t(face)]);
  // The bounds check above covers faces only, so talks needs an entry for each face.
  if (line->talkLabel) line->talkLabel->set_text(eventData->talks[size_t(n)]);
  line->gameObject()->SetActive(true);
  indexList.push_back(line);
  engine::tween::TweenArgs slide;
  // MoveFrom slides back to where the line stands, so its place has to be set first.
  slide.x = place.x + kSlideX;
  slide.isLocal = true;
  engine::tween::MoveFrom(line->gameObject(), slide);
}

void TalkEvent::Next() {
  if (!eventData) return;
  if (currentIndex + 1 < int(eventData->faces.size())) {
    CreateIndex(currentIndex + 1);
    return;
  }
  for (TalkEventIndex* line : indexList)
    if (line) engine::Destroy(line->gameObject());
  indexList.clear();
  currentIndex = -1;
  eventData = nullptr;
  gameObject()->SetActive(false);
  Finish();
}

void TalkEvent::Finish() {
  // Callables added while the list runs wait for the next talk.
  std::vector<std::function<void()>> calls;
  calls.swap(finishCallMethods);
  for (auto& call : calls)
    if (call) call();
  // Comes last, so the callables run with the board still off.
  SetBoard(true);
}

void TalkEvent::FixedUpdate() {
  const int lines = int(indexList.size());
  engine::Transform& t = transform();
  if (lines <= kLinesInView) {
    t.set_localPosition({0, 0, 0});
    return;
  }
  // With two lines too many the panel aims two spans up; each step covers the kScrollEase share of
  // the distance left, so the scroll slows as it nears.
  const engine::Vector3 aim{0, float(lines - kLinesInView) * kLineSpanY, 0};
  const engine::Vector3 at = t.localPosition();
  t.set_localPosition(at + (aim - at) * kScrollEase);
}

const engine::MethodTable* TalkEvent::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Next", &TalkEvent::Next)});
  return &table;
}
