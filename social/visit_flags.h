#pragma once
// The visit and showroom switches the house and the town consult. Nothing
// turns them on yet: the friends screens will. Each reads false (0) until
// set and again after the engine reset.
//
//   if (PostManager::VisitMode()) return;  // a friend's town is shown

#include <memory>
#include <optional>
#include <vector>

#include "state/user_tables.h"

class PostManager {
 public:
  // The visited town's data. A stand-in holding rows until the friends
  // screens read the server's reply into it.
  class CityData {
   public:
    // That town's rows of an owned-item category (empty for others).
    std::vector<Tbl_User_Item> GetUserItemList(int category) const;
    std::vector<Tbl_User_Item> rows;
  };
  static std::shared_ptr<CityData>& FriendCityData();  // none unless a town is visited
  static bool& VisitMode();                            // a friend's town is being visited
  static bool& VoteMode();                             // the visitor votes on the visited floors
  static int& StrokeMax();  // the visited pets that still offer a stroke reward
};

class ShowroomManager {
 public:
  static bool& ShowroomMode();  // the showroom of friends' floors is shown
};

class VisitManager {
 public:
  // The older visit's house: one entry per pet (id = kind) and decoration.
  struct OuchiInfo {
    struct Cat {
      int id = 0;
    };
    struct Decoration {
      int id = 0, x = 0, y = 0;
    };
    std::vector<Cat> cats;
    std::vector<Decoration> decoration;
  };
  static bool& VisitMode();                          // the older house visit runs
  static std::optional<OuchiInfo>& userOuchiInfo();  // none: no house received
};

class FriendManager {
 public:
  static int& StrokeCount();  // strokes rewarded during the current visit
};

class EmergencyOrderManager {
 public:
  static bool& IsCheck();  // the visiting pet's urgent order was looked at
};
