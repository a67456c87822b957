#include "social/visit_flags.h"

#include "framework/reset_static.h"

namespace {
struct Flags {
  bool postVisit = false, vote = false, showroom = false, oldVisit = false, checked = false;
  int strokeMax = 0;
};
Flags& F() {
  return ResetStatic<Flags>();
}
}  // namespace

bool& PostManager::VisitMode() {
  return F().postVisit;
}
bool& PostManager::VoteMode() {
  return F().vote;
}
int& PostManager::StrokeMax() {
  return F().strokeMax;
}
bool& ShowroomManager::ShowroomMode() {
  return F().showroom;
}
bool& VisitManager::VisitMode() {
  return F().oldVisit;
}
bool& EmergencyOrderManager::IsCheck() {
  return F().checked;
}
