#pragma once
// The replies of the "/Friend/..." requests, member names as the keys. A
// list entry that is null reads as none, so one empty row leaves a gap and
// never fails the whole reply.

#include <optional>
#include <string>
#include <vector>

#include "platform/members.h"

namespace friend_records {
using platform::Member;
using platform::MemberList;

// One player in a list.
struct FriendInfoDto {
  int friendId = 0;
  std::string friendName;
  int iconId = 1;
  int isFriend = 0;
  int isVisit = 0;
  // The name, "ななし" / "No Name" (button language) when empty.
  std::string GetFriendName() const;
  // The favourite pet, 1 below 2.
  int GetIconId() const { return iconId < 2 ? 1 : iconId; }
  static constexpr auto Members() {
    using D = FriendInfoDto;
    return MemberList(Member("friendId", &D::friendId), Member("friendName", &D::friendName),
                      Member("iconId", &D::iconId), Member("isFriend", &D::isFriend),
                      Member("isVisit", &D::isVisit));
  }
};

// The common reply of the friend requests.
struct FriendInfoJson {
  int friendPoint = 0, visitedFlag = 0, receiveReward = 0;
  std::vector<std::optional<FriendInfoDto>> friendInfo;
  int int1 = 0, int2 = 0;
  static constexpr auto Members() {
    using J = FriendInfoJson;
    return MemberList(
        Member("friendPoint", &J::friendPoint), Member("visitedFlag", &J::visitedFlag),
        Member("receiveReward", &J::receiveReward), Member("friendInfo", &J::friendInfo),
        Member("int1", &J::int1), Member("int2", &J::int2));
  }
};

// One row of the friend shop.
struct FriendShopDto {
  int id = 0, category = 0, itemId = 0, buyPrice = 0, volume = 0, dayLimit = 0, dayLimitMax = 0,
      needVer = 0;
  static constexpr auto Members() {
    using D = FriendShopDto;
    return MemberList(Member("id", &D::id), Member("category", &D::category),
                      Member("itemId", &D::itemId), Member("buyPrice", &D::buyPrice),
                      Member("volume", &D::volume), Member("dayLimit", &D::dayLimit),
                      Member("dayLimitMax", &D::dayLimitMax), Member("needVer", &D::needVer));
  }
};
struct FriendShopJson {
  std::vector<std::optional<FriendShopDto>> friendShop;
  int int1 = 0;
  static constexpr auto Members() {
    return MemberList(Member("friendShop", &FriendShopJson::friendShop),
                      Member("int1", &FriendShopJson::int1));
  }
};

// Votes one own floor received.
struct VoteFloorDto {
  int floorId = 0, voteCount = 0;
  // More votes first, then the lower floor.
  static bool CompareVote(const VoteFloorDto& a, const VoteFloorDto& b) {
    return a.voteCount != b.voteCount ? a.voteCount > b.voteCount : a.floorId < b.floorId;
  }
  static constexpr auto Members() {
    return MemberList(Member("floorId", &VoteFloorDto::floorId),
                      Member("voteCount", &VoteFloorDto::voteCount));
  }
};
struct VoteFloorJson {
  std::vector<VoteFloorDto> voteFloor;
  static constexpr auto Members() {
    return MemberList(Member("voteFloor", &VoteFloorJson::voteFloor));
  }
};

// One received stamp.
struct StampDataDto : FriendInfoDto {
  int id = 0, sendUserId = 0, stampId = 0, checkReceive = 0;
  std::string insertDatetime;
  int needVer = 0, reply = 0;
  // Stamp 1 for one too new or below 2.
  int GetStampId() const { return needVer > 45 || stampId < 2 ? 1 : stampId; }
  static constexpr auto Members() {
    using D = StampDataDto;
    return MemberList(Member("friendId", &D::friendId), Member("friendName", &D::friendName),
                      Member("iconId", &D::iconId), Member("isFriend", &D::isFriend),
                      Member("isVisit", &D::isVisit), Member("id", &D::id),
                      Member("sendUserId", &D::sendUserId), Member("stampId", &D::stampId),
                      Member("checkReceive", &D::checkReceive),
                      Member("insertDatetime", &D::insertDatetime), Member("needVer", &D::needVer),
                      Member("reply", &D::reply));
  }
};
struct StampDataJo {
  std::vector<std::optional<StampDataDto>> stampData;
  std::string now;
  static constexpr auto Members() {
    return MemberList(Member("stampData", &StampDataJo::stampData),
                      Member("now", &StampDataJo::now));
  }
};

// One stamp of the catalogue; its picture is "Stamp/Stamp_" + id.
struct StampDto {
  int id = 0;
  std::string name;
  int category = 0, type = 0, isDefault = 0, animation = 0, sound = 0, needVer = 0;
  static constexpr auto Members() {
    using D = StampDto;
    return MemberList(Member("id", &D::id), Member("name", &D::name),
                      Member("category", &D::category), Member("type", &D::type),
                      Member("isDefault", &D::isDefault), Member("animation", &D::animation),
                      Member("sound", &D::sound), Member("needVer", &D::needVer));
  }
};
// One row of the stamp shop.
struct StampShopDto {
  int id = 0;
  std::string name, stampId;
  int category = 0, type = 0, moneyType = 0, money = 0, needVer = 0, isBuy = 0;
  static constexpr auto Members() {
    using D = StampShopDto;
    return MemberList(Member("id", &D::id), Member("name", &D::name),
                      Member("stampId", &D::stampId), Member("category", &D::category),
                      Member("type", &D::type), Member("moneyType", &D::moneyType),
                      Member("money", &D::money), Member("needVer", &D::needVer),
                      Member("isBuy", &D::isBuy));
  }
};
struct StampShopJson {
  std::vector<std::optional<StampDto>> stampList;
  std::vector<int> buyStampList;
  std::vector<std::optional<StampShopDto>> stampShopList;
  int friendCoin = 0, resultId = 0;
  static constexpr auto Members() {
    using J = StampShopJson;
    return MemberList(Member("stampList", &J::stampList), Member("buyStampList", &J::buyStampList),
                      Member("stampShopList", &J::stampShopList),
                      Member("friendCoin", &J::friendCoin), Member("resultId", &J::resultId));
  }
};

// The app version rows are compared with: newer rows are not shown.
inline constexpr int kAppVersion = 45;

}  // namespace friend_records
