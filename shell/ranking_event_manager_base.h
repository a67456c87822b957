#pragma once
// What the top bar uses of the four ranking-event managers of the stage
// select scene. The rankings implement it; until then tests use fakes.
//
//   class WeeklyEventRankingManager : public RankingEventManagerBase { ... };
//   header->weeklyEventRankingManager = manager;

#include "engine/core/game_object.h"
#include "shell/message_window.h"

class RankingEventManagerBase : public engine::Behaviour {
 public:
  engine::Ref<MessageWindow> rankingWindow;  // the ranking list
  engine::Ref<MessageWindow> eventWindow;    // the event's information
  bool eventButtonCollider = true;           // the event button takes touches

  // The id of the family's current event; -1 while none is known.
  virtual int EventId() const = 0;
  // Fills the information text (nothing while the event is unknown).
  virtual void SetHowToLabel() = 0;
  // Labels the reward rows from the cached list (nothing without one).
  virtual void SetGiftLabel() = 0;
};
