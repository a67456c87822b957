/*
 * Drives the header shown over a visited town: the owner's name, the friend, vote and stamp
 * buttons, and the way home. Start fills in the name once, and Update then keeps the buttons in
 * step with PostManager's shared state. A vote runs from SelectVoteFloor through VoteFloor to
 * ApplyVote, which marks it spent in that state.
 */
#include "social/visit_header.h"

#include <algorithm>

#include "framework/global.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "shell/scene_manager2.h"
#include "social/social_links.h"
#include "social/stamp_shop_window.h"
#include "social/visit_flags.h"
#include "state/save_data.h"

namespace {
// Acts only on a change, since Update calls it every frame, and accepts an unset object.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object && object->activeSelf() != on) object->SetActive(on);
}
}  // namespace

void VisitHeader::Start() {
  const bool visiting = PostManager::VisitMode();
  gameObject()->SetActive(visiting);
  if (!visiting) return;
  const auto& city = PostManager::FriendCityData();
  // Without a town, an empty CityData supplies the usual substitute name.
  const std::string name = city ? city->GetUserName() : PostManager::CityData{}.GetUserName();
  for (auto& label : visitUserNameLabels)
    if (label) label->set_text(name);
}

void VisitHeader::Update() {
  if (!PostManager::VisitMode()) return;
  Show(addFriendButton, !PostManager::IsFriend());
  Show(evaluationButton, false);
  Show(evaluationReward, PostManager::VoteRewardNum() > 0);
  // Zero and above shows the button, above zero also the reward. After a stamp the value is -1 and
  // both disappear.
  Show(stampButton, PostManager::SendStampRewardNum() >= 0);
  Show(stampReward, PostManager::SendStampRewardNum() > 0);
}

void VisitHeader::ReturnMyHome() {
  // Sends the strokes while UserId still names the visited town; the next line resets it to 0.
  FriendManager::StrokeAnimal(PostManager::UserId());
  PostManager::UserId() = 0;
  // Cleared before the load, so the new scene starts as home. FriendCityData stays set, which
  // makes VisitMode the test for a visit.
  PostManager::VisitMode() = false;
  SceneManager2::Load(ShowroomManager::ShowroomMode() ? "Showroom" : "Cage");
}

void VisitHeader::ChangeVoteMode() {
  PostManager::VoteMode() = !PostManager::VoteMode();
  for (auto& tween : tweens)
    if (tween) tween->Play(PostManager::VoteMode());
  social_links::CallIf(social_links::Hooks().setFloorArrow, PostManager::VoteMode());
}

void VisitHeader::SelectVoteFloor(int floorId) {
  voteFloorId = floorId;
  SaveData* owner = SaveData::instance();
  // Without save data the list is empty and each cell is shown as closed.
  const std::vector<int> floors = owner ? owner->GetExtensionFloorList(true) : std::vector<int>{};
  for (auto& cell : popularityFloorItems) {
    if (!cell) continue;
    const bool open = std::find(floors.begin(), floors.end(), cell->floorId) != floors.end();
    // Selecting floor 2 passes 1 to that cell and 0 to the others.
    cell->SetInfo(open, cell->floorId == floorId ? 1 : 0);
  }
  if (popularityWindow) popularityWindow->Open();
}

void VisitHeader::VoteFloor() {
  // One vote at a time: both callbacks clear the flag, so a failed vote can be tried again.
  if (isConnect) return;
  isConnect = true;
  // The header may be gone when the reply comes, so each callback tests this reference first.
  engine::Ref<VisitHeader> self(this);
  Velkor::JsonManager::Create(
      URL::VoteFloor(),
      [self](Velkor::JsonOperation&) {
        if (self) self->ApplyVote();
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->isConnect = false;
      },
      nullptr,
      {PostDeviceId, Global::deviceId, PostFriendId, PostManager::UserId(), PostFloorId,
       voteFloorId})
      ->Start();
}

void VisitHeader::ApplyVote() {
  isConnect = false;
  // Drops the shop record held from before the vote.
  StampShopWindow::StampShopData().reset();
  // Read before it is overwritten: a reward of 3 shows "x3", then the value becomes -1 and Update
  // hides the reward mark.
  const int reward = PostManager::VoteRewardNum();
  if (voteRewardLabel) {
    voteRewardLabel->gameObject()->SetActive(reward > 0);
    // Appended, not joined: GCC 12 misreads a prefix joined to a number.
    if (reward > 0) voteRewardLabel->set_text(std::string("x").append(std::to_string(reward)));
  }
  PostManager::VoteRewardNum() = -1;
  if (popularityWindow) popularityWindow->Close();
  if (finishVoteWindow) finishVoteWindow->Open();
  // This is a toggle, so it ends vote mode only when the mode was on.
  ChangeVoteMode();
}

void VisitHeader::OpenStampShop() {
  static const engine::MessageName kOpen("Open");
  if (stampShopWindow) stampShopWindow->SendMessage(kOpen);
}

const engine::MethodTable* VisitHeader::GetMethods() const {
  using V = VisitHeader;
  // Built on the first call and shared by all headers. The strings are the names callers use, so
  // renaming one cuts off whoever calls it by the old name.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("ReturnMyHome", &V::ReturnMyHome),
                                             engine::Method("ChangeVoteMode", &V::ChangeVoteMode),
                                             engine::Method("SelectVoteFloor", &V::SelectVoteFloor),
                                             engine::Method("VoteFloor", &V::VoteFloor),
                                             engine::Method("OpenStampShop", &V::OpenStampShop),
                                         });
  return &table;
}
