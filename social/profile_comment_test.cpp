/*
 * Checks how the comment editor loads, keeps and sends the player's profile comment, at home and
 * while visiting. Editor wires a CommentInputWindow by hand, a Step lets it start, and then Open
 * fills the input and Save decides whether a request goes out. The data comes from the owner's
 * save or, in visit mode, from the friend's city data, so each test sets these before building the
 * editor.
 */
#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "social/comment_input_window.h"
#include "social/social_fixture.h"

namespace {

class ProfileCommentTest : public SocialTest {
 protected:
  CommentInputWindow* Editor() {
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    auto* c = engine::ui::CreateChild(ui, "CommentInputWindow")->AddComponent<CommentInputWindow>();
    c->inputName = engine::ui::CreateChild(ui, "Input")->AddComponent<engine::ui::TextInput>();
    engine::GameObject* w = engine::ui::CreateChild(ui, "Window");
    w->SetActive(false);
    c->window = w->AddComponent<MessageWindow>();
    c->commentText = engine::ui::CreateChild(ui, "Bubble")->AddComponent<engine::ui::Label>();
    return c;
  }
};

TEST_F(ProfileCommentTest, ClosingWithoutAChangeSendsNothing) {
  owner->data.comment = "hello";
  CommentInputWindow* c = Editor();
  Step();
  c->Open();
  EXPECT_EQ(c->inputName->value(), "hello");
  // The input still equals the stored comment, so Save has nothing to send.
  c->Save();
  Settle();
  EXPECT_TRUE(game.server().RequestsTo("/User/SetComment").empty());
}

TEST_F(ProfileCommentTest, AChangedCommentIsKeptAndSentEvenWhenEmpty) {
  for (const char* text : {"Come and see my garden", ""}) {
    SCOPED_TRACE(text);
    // Resetting to "old" on each pass makes both texts a real change, the empty one included.
    owner->data.comment = "old";
    CommentInputWindow* c = Editor();
    Step();
    c->Open();
    c->inputName->set_value(text);
    c->Save();
    // Checked before any frame runs, so the comment is kept without waiting for the server. The
    // "-" tells a missing comment from an empty one.
    EXPECT_EQ(owner->data.comment.value_or("-"), text);
    StepUntil([&] { return !c->operation; });
    const auto sent = game.server().RequestsTo("/User/SetComment");
    ASSERT_FALSE(sent.empty());
    // The server's record grows over both passes, so only the last request belongs to this one.
    EXPECT_EQ(Form(sent.back(), "comment"), text);
  }
  // The server keeps it for visitors.
  EXPECT_EQ(game.AccountOf(Global::deviceId)->userComment, "");
}

TEST_F(ProfileCommentTest, VisitingShowsTheOwnersCommentReadOnly) {
  PostManager::VisitMode() = true;
  auto city = std::make_shared<PostManager::CityData>();
  city->userComment = "Welcome!";
  PostManager::FriendCityData() = city;
  owner->data.comment = "mine";
  CommentInputWindow* c = Editor();
  Step();
  EXPECT_EQ(c->commentText->text(), "Welcome!");
  c->Open();
  EXPECT_EQ(c->inputName->value(), "Welcome!");
  EXPECT_FALSE(c->inputName->enabled());
  // set_value gets past the disabled input, so this shows that Save itself sends nothing while
  // visiting.
  c->inputName->set_value("changed");
  c->Save();
  Settle();
  EXPECT_TRUE(game.server().RequestsTo("/User/SetComment").empty());
  EXPECT_EQ(owner->data.comment.value_or(""), "mine");
}

TEST_F(ProfileCommentTest, AnEmptyOwnerCommentReadsAsTheGreeting) {
  PostManager::CityData city;
  EXPECT_EQ(city.GetUserComment(),
            LocalizationCustom::Get("799", LocalizationCustom::LocalizeType::Normal));
  // Rules out a lookup that merely hands back its key, which would let the comparison above pass
  // without a real greeting.
  EXPECT_NE(city.GetUserComment(), "799");
}

}  // namespace
