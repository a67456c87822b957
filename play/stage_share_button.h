#pragma once
// The result screen's share button: a tap hands the cleared stage's message
// (with the player's registered id, the contact id meant for sharing, and
// the game's links) to the share sheet; the first tap of a button also logs
// the share. The stage fills the texts when it starts and shows the button
// on the result.
//
//   share->bodyText = "I cleared stage 12!";   // the stage's first line
//   share->OnClick();                          // what a tap does

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class StageShareButton : public engine::Behaviour {
 public:
  static constexpr const char* tag = "#pelorin_game";

  std::string AndroidURL;  // copied at start-up from DiamondShop::ResultSocialURL
  std::string iOSURL;      // and ResultSocialURLiOS; empty: no iOS part
  std::string bodyText;    // the first line, set by the stage
  int stageNo = 0;
  bool normalStage = true;  // the stage is of the Normal world
  bool send = false;        // this button has logged its share

  // The localised lines between the first line and the registered id.
  static std::string Line2();
  static std::string Line3();

  // The message for a registered id.
  std::string Message(const std::string& resisteredId) const;

  void Start() override;
  // Nothing without a player record or while its registered id is empty.
  // Otherwise shares the message with no picture and, on this button's
  // first tap only, posts the share log (nothing waits for its answer).
  void OnClick();

  const engine::MethodTable* GetMethods() const override;
};

// The share button of the result screen under `parent`, hidden until the
// result shows it.
StageShareButton* BuildStageShareButton(engine::GameObject* parent);
