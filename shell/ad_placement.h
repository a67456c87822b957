#pragma once
// What the app-wide manager asks of an ad placement and of the rewarded-video
// service: two plain interfaces. The ad subsystem's components implement
// them beside their own base; the manager holds them through a Held handle,
// which reads as empty once the component is destroyed.
//
//   Held<AdPlacement> placement = someController;   // any component that implements it
//   if (AdPlacement* ad = placement.get()) ad->SetAdSetting(20);
//   placement->Show([](bool shown) { ... });          // the action runs exactly once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/component.h"

// One ad placement.
class AdPlacement {
 public:
  using Result = std::function<void(bool)>;
  virtual ~AdPlacement() = default;
  // The placement: a row id of the ad table, set before showing.
  virtual void SetAdSetting(int placement) = 0;
  virtual int GetAdSetting() const = 0;
  // Registers, loads and shows the placement; `finally` gets false when
  // loading fails, else the result of showing.
  virtual void Play(Result finally) = 0;
  // Shows the loaded ad; `result` gets false at once when nothing is loaded.
  virtual void Show(Result result) = 0;
  // Drops a loaded ad and loads the placement again.
  virtual void Load() = 0;
};

// The rewarded-video service.
class VideoService {
 public:
  virtual ~VideoService() = default;
  // Sets the action run when a video pays out.
  virtual void SetAction(std::function<void()> action) = 0;
  // Shows the requested video; nothing when none was requested.
  virtual void Show() = 0;
};

// A weak handle on a component through one of its plain interfaces.
template <class I>
class Held {
 public:
  Held() = default;
  Held(std::nullptr_t) {}  // NOLINT
  template <class C>
  requires(std::is_base_of_v<engine::Component, C>&& std::is_convertible_v<C*, I*>) Held(C* c)
      : component_(c), iface_(c) {}  // NOLINT: made from component pointers freely

  I* get() const { return component_ ? iface_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The component behind it; nullptr once destroyed.
  engine::Component* component() const { return component_.get(); }

 private:
  engine::Ref<engine::Component> component_;
  I* iface_ = nullptr;
};
