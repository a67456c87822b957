#pragma once
// Row records of the local user database. A fresh record has every number 0
// and every text absent.

#include <optional>
#include <string>

#include "platform/members.h"

// Integer rows of the player record.
struct Tbl_Data_Int {
  int Id = 0;
  int Data = 0;
  static constexpr auto Members() {
    using T = Tbl_Data_Int;
    return platform::MemberList(platform::Member("Id", &T::Id), platform::Member("Data", &T::Data));
  }
};

// Text rows of the player record; Data is NULL for an absent text.
struct Tbl_Data_Str {
  int Id = 0;
  std::optional<std::string> Data;
  static constexpr auto Members() {
    using T = Tbl_Data_Str;
    return platform::MemberList(platform::Member("Id", &T::Id), platform::Member("Data", &T::Data));
  }
};

// Stars per stage and map.
struct Tbl_Stage {
  int Game_Mode = 0;
  int Stage_Id = 0;
  int Stage_Data = 0;
  static constexpr auto Members() {
    using T = Tbl_Stage;
    return platform::MemberList(platform::Member("Game_Mode", &T::Game_Mode),
                                platform::Member("Stage_Id", &T::Stage_Id),
                                platform::Member("Stage_Data", &T::Stage_Data));
  }
};

// The local score list.
struct Tbl_Score {
  int Score = 0;
  std::optional<std::string> Name;
  std::optional<std::string> CountryCode;
  std::optional<std::string> InsertTime;  // "yyyy-MM-dd HH:mm:ss", local time
  static constexpr auto Members() {
    using T = Tbl_Score;
    return platform::MemberList(platform::Member("Score", &T::Score),
                                platform::Member("Name", &T::Name),
                                platform::Member("CountryCode", &T::CountryCode),
                                platform::Member("InsertTime", &T::InsertTime));
  }
};

// One owned thing; identity is (category_id, item_id, state03).
struct Tbl_User_Item {
  int category_id = 0;
  int item_id = 0;
  int use_flag = 0;
  int state01 = 0;
  int state02 = 0;
  int state03 = 0;
  int state04 = 0;
  int state05 = 0;
  int state06 = 0;
  int state07 = 0;
  int state08 = 0;
  int state09 = 0;
  int state10 = 0;
  std::optional<std::string> name;

  Tbl_User_Item() = default;
  Tbl_User_Item(int category_id, int item_id, int use_flag, int state01, int state02, int state03,
                int state04, int state05, int state06, int state07, int state08, int state09,
                int state10, std::optional<std::string> name)
      : category_id(category_id),
        item_id(item_id),
        use_flag(use_flag),
        state01(state01),
        state02(state02),
        state03(state03),
        state04(state04),
        state05(state05),
        state06(state06),
        state07(state07),
        state08(state08),
        state09(state09),
        state10(state10),
        name(std::move(name)) {}
  static constexpr auto Members() {
    using T = Tbl_User_Item;
    return platform::MemberList(
        platform::Member("category_id", &T::category_id), platform::Member("item_id", &T::item_id),
        platform::Member("use_flag", &T::use_flag), platform::Member("name", &T::name),
        platform::Member("state01", &T::state01), platform::Member("state02", &T::state02),
        platform::Member("state03", &T::state03), platform::Member("state04", &T::state04),
        platform::Member("state05", &T::state05), platform::Member("state06", &T::state06),
        platform::Member("state07", &T::state07), platform::Member("state08", &T::state08),
        platform::Member("state09", &T::state09), platform::Member("state10", &T::state10));
  }
};

// The one-column result of single-value reads ("... as id").
struct Tbl_Utility {
  int id = 0;
  static constexpr auto Members() {
    using T = Tbl_Utility;
    return platform::MemberList(platform::Member("id", &T::id));
  }
};

// The tables of a new user database, in their column orders.
extern const char* const kUserDatabaseSchema;
