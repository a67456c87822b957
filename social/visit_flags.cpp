#include "social/visit_flags.h"

#include "framework/reset_static.h"

namespace {
struct Flags {
  bool postVisit = false, vote = false, showroom = false, oldVisit = false, checked = false;
  int strokeMax = 0;
  int friendStrokeCount = 0;
  std::shared_ptr<PostManager::CityData> cityData;
  std::optional<VisitManager::OuchiInfo> ouchi;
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
int& FriendManager::StrokeCount() {
  return F().friendStrokeCount;
}
bool& EmergencyOrderManager::IsCheck() {
  return F().checked;
}

std::vector<Tbl_User_Item> PostManager::CityData::GetUserItemList(int category) const {
  std::vector<Tbl_User_Item> out;
  for (const auto& r : rows)
    if (r.category_id == category) out.push_back(r);
  return out;
}
std::shared_ptr<PostManager::CityData>& PostManager::FriendCityData() {
  return F().cityData;
}
std::optional<VisitManager::OuchiInfo>& VisitManager::userOuchiInfo() {
  return F().ouchi;
}
