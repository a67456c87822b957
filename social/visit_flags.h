#pragma once
// The visit and showroom switches the house and the town consult. Nothing
// turns them on yet: the friends screens will. Each reads false (0) until
// set and again after the engine reset.
//
//   if (PostManager::VisitMode()) return;  // a friend's town is shown

class PostManager {
 public:
  static bool& VisitMode();  // a friend's town is being visited
  static bool& VoteMode();   // the visitor votes on the visited floors
  static int& StrokeMax();   // the visited pets that still offer a stroke reward
};

class ShowroomManager {
 public:
  static bool& ShowroomMode();  // the showroom of friends' floors is shown
};

class VisitManager {
 public:
  static bool& VisitMode();  // the older house visit runs
};

class EmergencyOrderManager {
 public:
  static bool& IsCheck();  // the visiting pet's urgent order was looked at
};
