#pragma once
// VisitManager: the older house visit. A list of players to visit (two
// columns of buttons), the visited house rebuilt from its reply, and the
// friend-heart gauge that fills while the visitor strokes (100) and feeds
// (200) the visited pets and gives one life when full (1000), at most three
// hearts a day. Its two requests are addressed by a path alone.
//
//   VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Stroke);  // the pet side

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "platform/members.h"
#include "shell/message_window.h"

class VisitUserButton;

class VisitManager : public engine::Behaviour {
 public:
  enum class StrokeType { Stroke = 0, Eat = 1 };

  // Reply of "/friend/loadOuchiUserList".
  struct VisitUser {
    struct UserInfo {
      int userId = 0;
      std::string userName;
      int catId = 0, bedId = 0;
      static constexpr auto Members() {
        return platform::MemberList(platform::Member("userId", &UserInfo::userId),
                                    platform::Member("userName", &UserInfo::userName),
                                    platform::Member("catId", &UserInfo::catId),
                                    platform::Member("bedId", &UserInfo::bedId));
      }
    };
    std::vector<std::optional<UserInfo>> userList;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("userList", &VisitUser::userList));
    }
  };
  struct Cats {
    int id = 0, s = 0;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("id", &Cats::id),
                                  platform::Member("s", &Cats::s));
    }
  };
  struct Item {
    int id = 0, x = 0, y = 0;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("id", &Item::id),
                                  platform::Member("x", &Item::x), platform::Member("y", &Item::y));
    }
  };
  // Reply of "/friend/loadUserOuchiInfo": the visited house.
  struct UserOuchiInfo {
    using Cat = Cats;
    using Decoration = Item;
    std::vector<Cats> cats;
    std::vector<Item> decoration;
    Item bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall, window, wheel, slider,
        swing;
    static constexpr auto Members() {
      using U = UserOuchiInfo;
      return platform::MemberList(
          platform::Member("cats", &U::cats), platform::Member("decoration", &U::decoration),
          platform::Member("bowl", &U::bowl), platform::Member("curtain", &U::curtain),
          platform::Member("dangle", &U::dangle), platform::Member("floor", &U::floor),
          platform::Member("food", &U::food), platform::Member("house", &U::house),
          platform::Member("mat", &U::mat), platform::Member("toy", &U::toy),
          platform::Member("trimmer", &U::trimmer), platform::Member("wall", &U::wall),
          platform::Member("window", &U::window), platform::Member("wheel", &U::wheel),
          platform::Member("slider", &U::slider), platform::Member("swing", &U::swing));
    }
  };
  using OuchiInfo = UserOuchiInfo;

  static constexpr int Row = 2;
  static constexpr float Scale = 1.0f;
  static constexpr float DistanceX = 210;
  static constexpr float DistanceY = 180;
  static constexpr float FriendStrokeValueMax = 1000;
  static constexpr int BedMax = 22;

  static bool& VisitMode();                          // the older house visit runs
  static std::optional<OuchiInfo>& userOuchiInfo();  // none: no house received
  static int& UserId();                              // -1 at start
  static std::string& FriendName();
  static float& FriendStrokeValue();
  static bool& FriendHeartGet();  // the heart of this visit was taken

  // ---- scene data
  std::string VisitFirstFlagKey = "VisitFirstFlagKey";
  engine::Ref<MessageWindow> visitWindow, visitErrorWindow, visitDesWindow, getItemWindow;
  engine::Ref<engine::ui::Label> visitWindowTitleLabel, visitWindowNotesLabel,
      visitDesWindowTitleLabel, friendName, getItemName;
  engine::Ref<VisitUserButton> visitUserButton;
  engine::Ref<engine::GameObject> levelLockSprite, finger, friendHeader, fliendMeterAndHeartObject,
      friendHeartMeterObject, friendHeartParticle, friendHeartScale;
  engine::Ref<engine::ui::SpriteWidget> friendStrokeMeterSprite, friendHeartSprite, getItemSprite;

  // ---- working state
  std::vector<engine::Ref<VisitUserButton>> visitUserButtonList;
  bool visitUserLoad = false, visitLoad = false;
  std::optional<VisitUser> visitUser;

  static void AddFriendStrokeValue(StrokeType type);
  void OpenVisitWindow();
  void SetVisitCage(int userId);
  void SetVisitReturnCage();
  void LoadUserOuchiInfo(int userId);
  void TweenEnd();
  void OpenFinish();
  bool VisitFirstFlag() const;
  void VisitFirstFlag(bool on) const;

  // The list reply applied (also after a failed request, with none).
  void ApplyVisitList(const std::optional<VisitUser>& reply);
  // The house reply applied (none: the request failed or did not read).
  void ApplyOuchiInfo(const std::optional<UserOuchiInfo>& reply);
  // One frame of the gauge.
  void UpdateFriendHeart();

  void Start() override;
  void Update() override { UpdateFriendHeart(); }
  const engine::MethodTable* GetMethods() const override;

 private:
  void SendAction(const char* category) const;
};

// One button of the older visit list.
class VisitUserButton : public engine::Behaviour {
 public:
  engine::Ref<VisitManager> visitManager;
  engine::Ref<engine::ui::SpriteWidget> cat, bed;
  engine::Ref<engine::ui::Label> userName;
  int userId = 0, catId = 1, bedId = 1;

  void Start() override;
  void OnClick();
  // The clone's own parts, not the template's.
  void OnCloned(const engine::CloneMap& map) override {
    cat = map.Map(cat);
    bed = map.Map(bed);
    userName = map.Map(userName);
  }
  const engine::MethodTable* GetMethods() const override;
};
