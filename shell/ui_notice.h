#pragma once
// UINotice: the count badge on a button, and through its static operations
// the store of the counts, one per kind, kept in the preferences.
//
//   UINotice::SetNotice(UINoticeType::Present, waiting);  // stored and shown
//   UINotice::SetNoticeMinusOne(UINoticeType::Present);
//
// Every SetNotice saves the preferences at once. Of several live badges of a
// kind only the newest is refreshed by it; the others catch up when enabled.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

enum class UINoticeType : int {
  None = 0,
  Present = 1,
  Achieve = 2,
  Box = 3,
  Order = 4,
  Shop = 5,
  Album = 6,
  Mission = 7,
  All = 8,
};

class UINotice : public engine::Behaviour {
 public:
  static constexpr const char* Key = "UINotice.NoticeStatus.Key.";
  // The kinds' names, by number: the end of each preference key.
  static constexpr std::array<std::string_view, 9> TypeNames = {
      "None", "Present", "Achieve", "Box", "Order", "Shop", "Album", "Mission", "All"};
  static std::string PrefsKey(UINoticeType type);

  // ---- scene data
  UINoticeType _uiNoticeType = UINoticeType::None;
  engine::Ref<engine::ui::SpriteWidget> _flag;
  engine::Ref<engine::ui::Label> _count;
  engine::Ref<engine::Animator> _animator;
  bool _allCount = false;

  // Stores max(count, 0), saves, and refreshes the newest live badge of
  // the kind.
  static void SetNotice(UINoticeType type, int count);
  static void SetNotice(UINoticeType type, bool status) { SetNotice(type, status ? 1 : 0); }
  static void SetNoticeMinusOne(UINoticeType type);
  // The stored count; 0 when absent.
  static int GetNotice(UINoticeType type);
  // The sum of the shown counts above 0 of the live badges marked _allCount.
  static int CountAll();

  int NoticeStatus() const { return GetNotice(_uiNoticeType); }
  // Stored as given (negatives too) and saved; the badge is not refreshed.
  void NoticeStatus(int value);
  int Count() const { return _countValue; }
  void Count(int value);

  virtual void Refresh();

  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  int _countValue = 0;
};
