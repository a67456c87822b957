/*
 * Describes four kinds of row as plain structs with a Members() list each, in the same pattern as
 * master_records.h. The name given in the list and the field it points to are spelled alike,
 * leading underscore included. No struct states its table, so a query has to name it.
 */
#pragma once
// Row records of the device-id database and of three tables of the older
// app version (the player, the player's pets and their items). Nothing reads
// the old tables; SaveData::oldUser has the old player's type and stays
// empty. A fresh record has every number 0 and every text absent.

#include <optional>
#include <string>

#include "platform/members.h"

struct tbl_device_id {
  int id = 0;
  // Absent and empty stay distinct here, so a reader can tell a row without a text from one with
  // an empty text.
  std::optional<std::string> device_id;
  // The list is built from names and member pointers and needs no row object, so it can be
  // evaluated at compile time.
  static constexpr auto Members() {
    using T = tbl_device_id;
    return platform::MemberList(platform::Member("id", &T::id),
                                platform::Member("device_id", &T::device_id));
  }
};

struct tbl_user {
  // The three older records begin with _id, while tbl_device_id begins with id.
  int _id = 0;
  std::optional<std::string> user_name;
  int user_current_coin = 0;
  int user_current_cash = 0;
  int user_current_experi = 0;
  int user_current_level = 0;
  // param05 to param12 are eight plain numbers whose names say nothing of their use; the suffix is
  // part of the listed name, so keep the leading zero.
  int user_current_param05 = 0;
  int user_current_param06 = 0;
  int user_current_param07 = 0;
  int user_current_param08 = 0;
  int user_current_param09 = 0;
  int user_current_param10 = 0;
  int user_current_param11 = 0;
  int user_current_param12 = 0;
  int user_total_play_time = 0;
  // Fourteen of the fifteen fields are int, so a name joined to a wrong int field would still
  // compile.
  static constexpr auto Members() {
    using T = tbl_user;
    return platform::MemberList(platform::Member("_id", &T::_id),
                                platform::Member("user_name", &T::user_name),
                                platform::Member("user_current_coin", &T::user_current_coin),
                                platform::Member("user_current_cash", &T::user_current_cash),
                                platform::Member("user_current_experi", &T::user_current_experi),
                                platform::Member("user_current_level", &T::user_current_level),
                                platform::Member("user_current_param05", &T::user_current_param05),
                                platform::Member("user_current_param06", &T::user_current_param06),
                                platform::Member("user_current_param07", &T::user_current_param07),
                                platform::Member("user_current_param08", &T::user_current_param08),
                                platform::Member("user_current_param09", &T::user_current_param09),
                                platform::Member("user_current_param10", &T::user_current_param10),
                                platform::Member("user_current_param11", &T::user_current_param11),
                                platform::Member("user_current_param12", &T::user_current_param12),
                                platform::Member("user_total_play_time", &T::user_total_play_time));
  }
};

struct tbl_user_hamster {
  int _id = 0;
  int hamster_id = 0;
  // tbl_user_item_old has a cage_id as well, but nothing in either struct enforces a link between
  // the two.
  int cage_id = 0;
  std::optional<std::string> hamster_name;
  static constexpr auto Members() {
    using T = tbl_user_hamster;
    return platform::MemberList(platform::Member("_id", &T::_id),
                                platform::Member("hamster_id", &T::hamster_id),
                                platform::Member("cage_id", &T::cage_id),
                                platform::Member("hamster_name", &T::hamster_name));
  }
};

// Not the same record as the Tbl_User_Item that orm_access.cpp reads and writes: the fields
// differ, and neither type can stand in for the other.
struct tbl_user_item_old {
  int _id = 0;
  int item_id = 0;
  int cage_id = 0;
  int position_x = 0;
  int position_y = 0;
  int is_active = 0;
  static constexpr auto Members() {
    using T = tbl_user_item_old;
    return platform::MemberList(
        platform::Member("_id", &T::_id), platform::Member("item_id", &T::item_id),
        platform::Member("cage_id", &T::cage_id), platform::Member("position_x", &T::position_x),
        platform::Member("position_y", &T::position_y),
        platform::Member("is_active", &T::is_active));
  }
};
