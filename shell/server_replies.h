/*
 * Gives the shell plain structs for what the game server answers, each with a static Members()
 * list that pairs the reply's key names with the fields that take their values. Nested row types
 * carry a list of their own, and the outer list names the vector or optional that holds them, so
 * code walking one list can go on into the next. A fresh struct has its numbers at 0, switches at
 * false, texts and vectors empty and optionals absent. A new field needs both a declaration and an
 * entry in its struct's list.
 */
#pragma once
// The game server's account replies as the app-wide manager reads them:
// the status upload's reply and the status download. MainManager names
// them MainManager::UserStatus and MainManager::UserStatusItems.

#include <optional>
#include <string>
#include <vector>

#include "platform/members.h"

// Reply of "/user/updateUserStatus".
struct MainManagerUserStatus {
  // The initialisers give a freshly made reply known values; without them a plain int or bool
  // could start indeterminate, while strings start empty by themselves.
  int user_id = 0;
  std::string deviceId;
  std::string user_name;
  std::string user_state01, user_state02, user_state03, user_state04, user_state05;
  int user_state09 = 0;  // the badge count
  // The key in the list below has this same spelling. The field's name is a matter for this
  // program alone, but the key string has to stay as the server writes it.
  std::string resistered_id;
  int delete_flg = 0;
  int isFirst = 0;
  int isSpAd = 0;
  bool status = false;
  bool eof = false;
  // Static and constexpr, so the list can be had without an object. The return type is deduced
  // because it depends on the types of the fields named, so the body has to stand in the header.
  static constexpr auto Members() {
    using T = MainManagerUserStatus;
    using platform::Member;
    // The compiler does not check that a key and its field belong together: isFirst and isSpAd are
    // both int, so swapping their pointers would still build and mix up the two values.
    return platform::MemberList(
        Member("user_id", &T::user_id), Member("deviceId", &T::deviceId),
        Member("user_name", &T::user_name), Member("user_state01", &T::user_state01),
        Member("user_state02", &T::user_state02), Member("user_state03", &T::user_state03),
        Member("user_state04", &T::user_state04), Member("user_state05", &T::user_state05),
        Member("user_state09", &T::user_state09), Member("resistered_id", &T::resistered_id),
        Member("delete_flg", &T::delete_flg), Member("isFirst", &T::isFirst),
        Member("isSpAd", &T::isSpAd), Member("status", &T::status), Member("eof", &T::eof));
  }
};

// Reply of "/user/loadUserStatusJoin".
struct MainManagerUserStatusItems {
  // One pet row.
  struct CatState {
    std::string name;
    int st01 = 0, st02 = 0, st03 = 0, st04 = 0, st05 = 0, st06 = 0, st07 = 0, st08 = 0;
    int no = 0;
    int useFlag = 0;
    // Describes one element of userCats. The outer list names just the vector, so the keys inside
    // a row are known from here.
    static constexpr auto Members() {
      using T = CatState;
      using platform::Member;
      return platform::MemberList(
          Member("name", &T::name), Member("st01", &T::st01), Member("st02", &T::st02),
          Member("st03", &T::st03), Member("st04", &T::st04), Member("st05", &T::st05),
          Member("st06", &T::st06), Member("st07", &T::st07), Member("st08", &T::st08),
          Member("no", &T::no), Member("useFlag", &T::useFlag));
    }
  };
  // The town count lists, "_"-joined.
  struct CityItem {
    // Each text packs a whole list: "3_0_12", say, would carry three counts. Nothing here splits
    // or checks it, so the code that uses it must cope with an empty text.
    std::string cityExpand, cityFood, cityRecipe, cityMenu, cityCookExp, cityDecorationSeed,
        cityMission;
    static constexpr auto Members() {
      using T = CityItem;
      using platform::Member;
      return platform::MemberList(
          Member("cityExpand", &T::cityExpand), Member("cityFood", &T::cityFood),
          Member("cityRecipe", &T::cityRecipe), Member("cityMenu", &T::cityMenu),
          Member("cityCookExp", &T::cityCookExp),
          Member("cityDecorationSeed", &T::cityDecorationSeed),
          Member("cityMission", &T::cityMission));
    }
  };
  // The collection count lists, "_"-joined.
  struct CityCollection {
    std::string collectionFood, collectionFoodRank, collectionRestaurantRank, collectionLoveRank,
        collectionCookingRank;
    static constexpr auto Members() {
      using T = CityCollection;
      using platform::Member;
      return platform::MemberList(Member("collectionFood", &T::collectionFood),
                                  Member("collectionFoodRank", &T::collectionFoodRank),
                                  Member("collectionRestaurantRank", &T::collectionRestaurantRank),
                                  Member("collectionLoveRank", &T::collectionLoveRank),
                                  Member("collectionCookingRank", &T::collectionCookingRank));
    }
  };

  std::string userAchieve, userItems, userEvent, userDifficult, userComment, extensionFloor;
  bool status = false;
  std::vector<CatState> userCats;
  std::vector<std::string> c1Array;
  std::vector<int> c2Array, c3Array;
  std::string kitchen, table, obstacle, obstacle2, decoration, goods, post, shop, order, sale,
      restaurant;
  // std::optional holds its value inside itself, so CityItem must be fully defined above this
  // line.
  std::optional<CityItem> cityItem;  // absent: the town lists stay
  // A value with five empty texts is not the same as no value; a plain struct member could not
  // tell the two apart. Test it before reading.
  std::optional<CityCollection> cityCollection;
  bool eof = false;
  static constexpr auto Members() {
    using T = MainManagerUserStatusItems;
    using platform::Member;
    return platform::MemberList(
        Member("userAchieve", &T::userAchieve), Member("userItems", &T::userItems),
        Member("userEvent", &T::userEvent), Member("userDifficult", &T::userDifficult),
        Member("userComment", &T::userComment), Member("extensionFloor", &T::extensionFloor),
        Member("status", &T::status), Member("userCats", &T::userCats),
        Member("c1Array", &T::c1Array), Member("c2Array", &T::c2Array),
        Member("c3Array", &T::c3Array), Member("kitchen", &T::kitchen), Member("table", &T::table),
        Member("obstacle", &T::obstacle), Member("obstacle2", &T::obstacle2),
        Member("decoration", &T::decoration), Member("goods", &T::goods), Member("post", &T::post),
        Member("shop", &T::shop), Member("order", &T::order), Member("sale", &T::sale),
        Member("restaurant", &T::restaurant), Member("cityItem", &T::cityItem),
        Member("cityCollection", &T::cityCollection), Member("eof", &T::eof));
  }
};

// Reply of "/user/loadIncentiveFlgResource": the notices of one moment.
struct MainManagerIncentiveFlag {
  // One notice. Flags such as activeFlg and isOneTimeOnly are kept as int, not bool, and the two
  // datetimes as plain text, so parsing and comparing them is left to the code that uses them.
  struct Attribute {
    int id = 0;
    int activeFlg = 0;
    std::string startDatetime, endDatetime;
    int dispType = 0;
    int intervalType = 0;
    int intervalVolume = 0;
    int stateCode = 0;
    int textCode = 0;
    int isOneTimeOnly = 0;
    int incentiveType = 0;
    int incentiveVolume = 0;
    std::string title, message, textOk, textNg, imageName, url;
    static constexpr auto Members() {
      using T = Attribute;
      using platform::Member;
      return platform::MemberList(
          Member("id", &T::id), Member("activeFlg", &T::activeFlg),
          Member("startDatetime", &T::startDatetime), Member("endDatetime", &T::endDatetime),
          Member("dispType", &T::dispType), Member("intervalType", &T::intervalType),
          Member("intervalVolume", &T::intervalVolume), Member("stateCode", &T::stateCode),
          Member("textCode", &T::textCode), Member("isOneTimeOnly", &T::isOneTimeOnly),
          Member("incentiveType", &T::incentiveType),
          Member("incentiveVolume", &T::incentiveVolume), Member("title", &T::title),
          Member("message", &T::message), Member("textOk", &T::textOk),
          Member("textNg", &T::textNg), Member("imageName", &T::imageName), Member("url", &T::url));
    }
  };
  // Empty both before a reply is read and when the server lists no notice; the vector alone cannot
  // tell these apart.
  std::vector<Attribute> incentive_list;
  static constexpr auto Members() {
    // The reply is an object with a single key around the array, not a bare array, hence a list of
    // one.
    return platform::MemberList(
        platform::Member("incentive_list", &MainManagerIncentiveFlag::incentive_list));
  }
};

// Reply of "/user/loadAdStatus": the server's ad switches.
struct MainManagerAdList {
  // One ad entry. Its numbers are held as given; percentage, for one, is not limited to 0 to 100
  // here.
  struct Ad {
    int id = 0;
    int appearanceId = 0;
    int percentage = 0;
    int state01 = 0, state02 = 0, state03 = 0, state04 = 0, state05 = 0, state06 = 0;
    std::string string01, string02;
    static constexpr auto Members() {
      using T = Ad;
      using platform::Member;
      return platform::MemberList(Member("id", &T::id), Member("appearanceId", &T::appearanceId),
                                  Member("percentage", &T::percentage),
                                  Member("state01", &T::state01), Member("state02", &T::state02),
                                  Member("state03", &T::state03), Member("state04", &T::state04),
                                  Member("state05", &T::state05), Member("state06", &T::state06),
                                  Member("string01", &T::string01),
                                  Member("string02", &T::string02));
    }
  };
  std::vector<Ad> adList;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("adList", &MainManagerAdList::adList));
  }
};

// Reply of "/referrer/loadAdReferrerType": the referrers the server lists.
struct MainManagerAdReferrerType {
  // One element of the list, despite the name. Each element is an object with its own
  // "referrerType" key, which a plain vector of int would not describe.
  struct ReferrerTypeList {
    int referrerType = 0;
    static constexpr auto Members() {
      return platform::MemberList(
          platform::Member("referrerType", &ReferrerTypeList::referrerType));
    }
  };
  std::vector<ReferrerTypeList> referrerTypeList;
  static constexpr auto Members() {
    return platform::MemberList(
        platform::Member("referrerTypeList", &MainManagerAdReferrerType::referrerTypeList));
  }
};
