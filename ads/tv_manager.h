#pragma once
// The TV of a scene: switches itself on and off on the shared TVTimer, by
// the times in its placement's ad table row ("initial,on,off,level" in
// string01), and shows its interstitial when touched while on. It switches
// on only with the ad loaded, the network reachable and the player's level
// high enough, and never within 3 s of the previous switch-on.
//
//   tv->_adController = controller;   // placement TVCMInterstitial
//   tv->TouchTV();                    // shows the ad while on

#include <functional>
#include <optional>
#include <vector>

#include "ads/ad_controller.h"
#include "ads/ad_table.h"
#include "engine/core/component.h"

// The seconds counter shared by every TV, on the persistent "TVTimer".
class TVTimer : public engine::Behaviour {
 public:
  static float& Time();
  static void Reset() { Time() = 0; }
  // Makes the persistent object once per process (after each engine reset).
  static void CreateOnce();
  void Update() override;
};

class TVManager : public engine::Behaviour {
 public:
  static constexpr float RefuseSeconds = 3;
  // A failed load asks again after this, doubling up to the last.
  static constexpr float FirstRetry = 5, LastRetry = 320;

  engine::Ref<AdController> _adController;
  std::vector<std::function<void()>> onCallbacks, offCallbacks;
  float On = 0, Off = 0;

  static bool Switch();
  void SetSwitch(bool value);
  bool IsActive() const;
  static bool IsLevelLimit();
  float TimeLimit() const { return Switch() ? On : Off; }
  void TouchTV();
  void JudgeCallback(int column, const AdTable::Status* row);
  void LoadCallback(bool loaded);
  // Seconds until a waiting reload; 0 when none waits.
  float RetryIn() const { return retryIn_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void LoadAd();
  std::optional<AdTable::Status> row_;
  bool initialSwitch_ = false;
  int touchCount_ = 0;
  float retryIn_ = 0, nextDelay_ = FirstRetry;
};
