// The invite window as the house builds it, against the game server stand-in.

#include "engine/ui/ui_root.h"
#include "framework/store_links.h"
#include "platform/share_sheet.h"
#include "shell/contact_manager.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_window.h"
#include "social/invite_manager.h"
#include "social/invite_scene.h"
#include "social/path_only_fixture.h"

namespace {

using Reward = InviteManager::RewardList;

// Expectations look their texts up by key, so they hold whatever wording the table has for the
// current language.
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// A diamond reward reached at `needed` invitations. The volume matters to the row: the count label
// is left hidden for a volume of 1.
Reward Needing(int needed, int volume = 1) {
  Reward r;
  r.invite_needed_num = needed;
  r.present_cat_id = int(BuyDiamondWindow::Category::Diamond);
  r.present_volume = volume;
  r.description = "ダイヤ";
  r.description_en = "Diamonds";
  return r;
}

class InviteTest : public PathOnlyTest {
 protected:
  void SetUp() override {
    PathOnlyTest::SetUp();
    ui = engine::ui::UiRoot::Create()->gameObject();
    invite = BuildInviteWindow(ui);
    Settle(5);
  }
  // A reply made by hand, which tests pass straight to LoadInviteRewardSuccess to get exact
  // numbers without a request.
  InviteManager::LoadRewardList List(int invited, std::vector<Reward> rewards) {
    InviteManager::LoadRewardList list;
    list.invite_num = invited;
    for (auto& r : rewards) list.reward_list.emplace_back(r);
    return list;
  }
  bool Shown(const engine::Ref<engine::ui::Label>& label) {
    return label->gameObject()->activeSelf();
  }
  // Submits a code the stand-in answers with `reply`.
  void Submit(const std::string& reply) {
    // The answer is registered before the code is sent. The wait then ends when `access`, set
    // while a submission runs, drops again.
    game.server().ReplyJson("/user/submitInviteCode", reply);
    invite->input->set_value("ABC");
    invite->SubmitInviteOkButton();
    StepUntil([&] { return !invite->access; });
  }
  engine::GameObject* ui = nullptr;
  InviteManager* invite = nullptr;
};

TEST_F(InviteTest, TheRewardRowsAndTheMeterCountTheInvitations) {
  // This one request comes from the set-up alone; the test has not called anything yet.
  ASSERT_EQ(game.server().RequestsTo("/user/loadInviteRewardList").size(), 1u);
  invite->LoadInviteRewardSuccess(List(3, {Needing(1), Needing(5, 2), Needing(10)}));
  // The meter's full mark is the largest number needed among the rewards, so 3 invited out of 10
  // gives a fill of 0.3.
  EXPECT_EQ(invite->maxInviteNum, 10);
  EXPECT_FLOAT_EQ(invite->inviteMeter->fillAmount, 0.3f);
  EXPECT_EQ(invite->inviteNumLabel->text(), "3 / 10");
  EXPECT_EQ(invite->inviteDescriptionLabel->text(), Body("266"));
  ASSERT_EQ(invite->rewardList.size(), 3u);
  const float y0 = invite->rewardIndexBase->transform().localPosition().y;
  std::vector<bool> cleared, counted;
  for (size_t i = 0; i < 3; ++i) {
    InviteRewardIndex& row = *invite->rewardList[i];
    // Rows go downwards from the template's own position: y0, y0 - 80, y0 - 160.
    EXPECT_FLOAT_EQ(row.transform().localPosition().y, y0 - 80 * float(i));
    cleared.push_back(Shown(row.clearLabel));
    counted.push_back(Shown(row.getCountLabel));
  }
  // Three invitations reach the reward needing 1 but not those needing 5 and 10.
  EXPECT_EQ(cleared, (std::vector<bool>{true, false, false}));
  // Of the three volumes 1, 2 and 1, the count is written out for the 2.
  EXPECT_EQ(counted, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(invite->rewardList[1]->getCountLabel->text(), "2");
  EXPECT_EQ(invite->rewardList[1]->getRankLabel->text(), Body("265") + "5");
  EXPECT_FALSE(invite->rewardIndexBase->gameObject()->activeSelf());

  invite->OpenRewardWindow();
  EXPECT_TRUE(invite->inviteRewardWindow->IsOpen());
}

// A largest need of 0 must not be divided by: the meter stays at 0 although 2 players were
// invited, and the label still shows both numbers.
TEST_F(InviteTest, NoRewardNeedingInvitationsLeavesAnEmptyMeter) {
  invite->LoadInviteRewardSuccess(List(2, {Needing(0)}));
  EXPECT_EQ(invite->maxInviteNum, 0);
  EXPECT_FLOAT_EQ(invite->inviteMeter->fillAmount, 0);
  EXPECT_EQ(invite->inviteNumLabel->text(), "2 / 0");
  // Without rewards the reward window does not open.
  invite->LoadInviteRewardSuccess(List(2, {}));
  invite->OpenRewardWindow();
  EXPECT_FALSE(invite->inviteRewardWindow->IsOpen());
}

TEST_F(InviteTest, RefusalsShowTheirTextAndAnAcceptanceClosesTheWindow) {
  invite->OpenInviteCodeWindow();
  EXPECT_EQ(invite->titleText->text(), Body("263"));
  EXPECT_EQ(invite->defaultText->text(), Body("264"));
  // Reply codes against text keys. Codes 2 and 4 share one text.
  struct Case {
    const char* reply;
    const char* text;
  } refusals[] = {{R"({"error_code": 1})", "259"},
                  {R"({"error_code": 2})", "260"},
                  {R"({"error_code": 3})", "261"},
                  {R"({"error_code": 4})", "260"}};
  for (const Case& c : refusals) {
    Submit(c.reply);
    EXPECT_EQ(invite->errorLabel->text(), Body(c.text)) << c.reply;
    EXPECT_FALSE(owner->data.inviteCodeFlag);
  }
  // No code in the reply: not an acceptance.
  invite->errorLabel->set_text("");
  Submit(R"({"status": true})");
  EXPECT_EQ(invite->errorLabel->text(), "");
  EXPECT_FALSE(owner->data.inviteCodeFlag);
  EXPECT_FALSE(invite->inputOkFlag);

  // Zero is the accepting code, which is why a reply lacking the field must not be read as zero.
  Submit(R"({"error_code": 0})");
  EXPECT_EQ(invite->errorLabel->text(), Body("262"));
  EXPECT_TRUE(owner->data.inviteCodeFlag);
  EXPECT_TRUE(invite->inputOkFlag);
  // The typed code travels as the second field of the form.
  EXPECT_EQ(game.server().RequestsTo("/user/submitInviteCode").back().form[1].second, "ABC");
  // Closes 2 s later.
  Settle(100);
  EXPECT_TRUE(invite->messageWindow->IsOpen());
  Settle(40);
  EXPECT_FALSE(invite->messageWindow->IsOpen());
  // Once accepted the window no longer opens.
  Settle(40);
  invite->OpenInviteCodeWindow();
  EXPECT_FALSE(invite->messageWindow->IsOpen());
}

// Both calls come before any step, so the first is still running and `access` turns the second
// away. B is dropped, not queued.
TEST_F(InviteTest, ASecondSubmitWhileOneRunsSendsNothing) {
  invite->SubmitInviteCode("A");
  invite->SubmitInviteCode("B");
  StepUntil([&] { return !invite->access; });
  EXPECT_EQ(game.server().RequestsTo("/user/submitInviteCode").size(), 1u);
}

// The button shows when the contact flag is set, the address is not empty and no code was accepted
// before. The last three cases each break one of these conditions.
TEST_F(InviteTest, TheCodeButtonNeedsTheContactAddress) {
  struct Case {
    bool contact;
    std::string address;
    bool entered;
    bool shown;
  } cases[] = {{true, "help@example.com", false, true},
               {true, "", false, false},
               {false, "help@example.com", false, false},
               {true, "help@example.com", true, false}};
  // The window that holds the button is open.
  engine::GameObject* window = invite->offsetPosY->transform().parent()->gameObject();
  window->GetComponent<MessageWindow>()->Open();
  Settle(40);
  for (const Case& c : cases) {
    // These accessors return references to shared state, so the assignment changes what the
    // manager reads. One step is enough for it to notice.
    ContactManager::ContactFlag() = c.contact;
    ContactManager::MAIL_ADRESS() = c.address;
    owner->data.inviteCodeFlag = c.entered;
    Step();
    EXPECT_EQ(invite->inviteButton->activeSelf(), c.shown) << c.address;
    // Without the button the background loses 80 units of height and the content moves by half of
    // that, 40.
    EXPECT_EQ(invite->backGround->height(), c.shown ? 620 : 540);
    EXPECT_FLOAT_EQ(invite->offsetPosY->transform().localPosition().y, c.shown ? 0 : -40);
  }
}

TEST_F(InviteTest, TheShareCarriesTheRegisteredId) {
  // The argument includes inactive objects in the search, which matters because this test never
  // opens the invite window.
  auto* button = ui->GetComponentInChildren<InviteShareButton>(true);
  ASSERT_NE(button, nullptr);
  // Without an id nothing may be shared or logged. The steps that follow give a wrongly sent log
  // request time to reach the server.
  owner->data.resisteredId = "";
  button->OnClick();
  EXPECT_TRUE(platform::ShareSheet::Shared().empty());
  Settle(3);
  EXPECT_TRUE(game.server().RequestsTo("/history/insertUserAction").empty());

  owner->data.resisteredId = "123";
  button->OnClick();
  ASSERT_EQ(platform::ShareSheet::Shared().size(), 1u);
  const auto& shared = platform::ShareSheet::Shared()[0];
  EXPECT_EQ(shared.text, Body("273") + "\n\n" + Body("274") + "\n\n" + Body("275") + "123" +
                             "\n\nAndroid\n" + StoreLinks::Android() + "\n\n#pelorin_game");
  EXPECT_EQ(shared.imagePath, "");
  // The share is recorded at once, but the log request arrives some steps later and has to be
  // waited for.
  StepUntil([&] { return !game.server().RequestsTo("/history/insertUserAction").empty(); });
  const auto log = game.server().RequestsTo("/history/insertUserAction")[0];
  std::vector<std::string> keys;
  for (const auto& [k, v] : log.form) keys.push_back(k);
  // The keys are compared as a list, so their order in the form counts as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"device_id", "user_state01", "user_state02",
                                            "user_state03", "action_category", "app_ver"}));
  EXPECT_EQ(Form(log, "action_category"), "200");
  EXPECT_EQ(Form(log, "app_ver"), "3");
}

}  // namespace
