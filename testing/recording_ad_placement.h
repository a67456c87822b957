#pragma once
// Recording stand-ins of the ad placement and the rewarded-video service:
// each call is kept in order with the placement it was made for, and the
// result handed to the action is scriptable (answered at once, or held
// until Answer).
//
//   auto* ad = go->AddComponent<testkit::RecordingAdPlacement>();
//   ad->result = false;                // what Play and Show report
//   ad->calls.back() == Call{"Show", 20}

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/ad_placement.h"

namespace testkit {

class RecordingAdPlacement : public engine::Behaviour, public AdPlacement {
 public:
  struct Call {
    std::string method;  // "Play", "Show" or "Load"
    int adSetting = 0;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  int adSetting = 0;
  bool result = true;
  // When set, actions wait for Answer().
  bool hold = false;

  void SetAdSetting(int placement) override { adSetting = placement; }
  int GetAdSetting() const override { return adSetting; }
  void Play(Result finally) override { Record("Play", std::move(finally)); }
  void Show(Result result) override { Record("Show", std::move(result)); }
  void Load() override { calls.push_back({"Load", adSetting}); }
  // Runs the held actions with `value`, oldest first.
  void Answer(bool value) {
    auto held = std::move(held_);
    held_.clear();
    for (auto& fn : held)
      if (fn) fn(value);
  }

 private:
  void Record(const char* method, Result fn) {
    calls.push_back({method, adSetting});
    if (hold)
      held_.push_back(std::move(fn));
    else if (fn)
      fn(result);
  }
  std::vector<Result> held_;
};

class RecordingVideoService : public engine::Behaviour, public VideoService {
 public:
  std::function<void()> rewardedAction;
  int shows = 0;
  // Pays out at once when set.
  bool payOut = true;
  void SetAction(std::function<void()> action) override { rewardedAction = std::move(action); }
  void Show() override {
    ++shows;
    if (payOut && rewardedAction) rewardedAction();
  }
};

}  // namespace testkit
