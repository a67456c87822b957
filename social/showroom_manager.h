#pragma once
// ShowroomManager: the scene "Showroom", other players' decorated floors
// side by side, each with its owner's pet, and random pets walking about.
// Tapping a floor shows its owner, who can be visited; the visit comes back
// here. It also keeps when the showroom was last seen, which the town's
// header compares with the current period's start.
//
//   ShowroomManager::VisitShowroom();   // the house's showroom button

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "platform/members.h"
#include "shell/message_window.h"

class ShowroomManager : public engine::Behaviour {
 public:
  // One floor of another player, as "/Showroom/GetShowroomData" sends it.
  struct UserShowroomDto {
    int id = 0, state = 0, userId = 0;
    std::string userName;
    int selectedCount = 0, iconId = 0, floorId = 0;
    std::string building, decoration, interior, maker, goods;
    // The owner's pet kind, 1 below 2.
    int IconKind() const { return iconId < 2 ? 1 : iconId; }
    static constexpr auto Members() {
      using D = UserShowroomDto;
      using platform::Member;
      return platform::MemberList(
          Member("id", &D::id), Member("state", &D::state), Member("userId", &D::userId),
          Member("userName", &D::userName), Member("selectedCount", &D::selectedCount),
          Member("iconId", &D::iconId), Member("floorId", &D::floorId),
          Member("building", &D::building), Member("decoration", &D::decoration),
          Member("interior", &D::interior), Member("maker", &D::maker), Member("goods", &D::goods));
    }
  };
  struct UserShowroomJson {
    std::optional<std::vector<std::optional<UserShowroomDto>>> userShowroom;
    static constexpr auto Members() {
      return platform::MemberList(
          platform::Member("userShowroom", &UserShowroomJson::userShowroom));
    }
  };

  static constexpr const char* DeviceIdKey = "deviceId";
  static constexpr const char* ShowroomDatetimeKey = "ShowroomManager.ShowroomDatetimeKey";
  static constexpr const char* SceneName = "Showroom";
  static constexpr int RandomKindMax = 30;  // the random pets' kinds are 1 .. 30

  static bool& ShowroomOperation();  // a showroom request runs
  static bool& ShowroomMode();       // in the showroom, also while visiting from it
  static std::shared_ptr<UserShowroomJson>& ShowroomJson();  // the last reply

  // Loads the list, then the scene; a failure or a reply without a list
  // leaves the player where he is.
  static void VisitShowroom();
  // The current period's start (local ticks): today, the hour rounded down
  // to the showroom notice span; the hour as it is while the span is 0 or
  // less.
  static int64_t NowShowroomDatetime();
  // The stored last visit; the earliest time (0) when absent or unreadable.
  static int64_t OldShowroomDatetime();

  // ---- scene data
  engine::Ref<engine::GameObject> createShowroomFurniture;   // the floor builder
  std::vector<engine::Ref<engine::GameObject>> catManagers;  // the random pets
  engine::Ref<MessageWindow> userInfoWindow;
  engine::Ref<engine::ui::SpriteWidget> userIconSprite;
  engine::Ref<engine::ui::Label> userNameLabel;
  engine::Ref<engine::GameObject> visitButton;

  std::optional<UserShowroomDto> currentUserShowroomDto;

  // Distinct kinds 1 .. 30 for up to 30 pets; pets past 30 get none.
  static std::vector<int> RandomKinds(size_t count);

  void Start() override;
  void BackCage();
  void Visit();
  // The owner window of a tapped floor; nothing without a record.
  void SetUserInfo(const UserShowroomDto* dto);
  const engine::MethodTable* GetMethods() const override;
};
