/*
 * Tests the friend window's behaviour and layout through FriendManager, with replies coming from
 * the test game's server. FriendWindowTest hangs a few windows, labels and row templates on a
 * manager by hand, then hands replies straight to its Apply methods or lets a request run.
 * FriendWindowLayoutTest has the house's own builder make the windows and measures or clicks what
 * comes out. Requests are answered over later frames, so a test steps until the manager's busy
 * flag falls before it reads the result.
 */
#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "social/social_fixture.h"
#include "social/social_scenes.h"
#include "social/visit_header.h"

namespace {

using friend_records::FriendInfoDto;
using friend_records::FriendInfoJson;

FriendInfoDto Player(int id, int isFriend = 0, std::string name = "P") {
  FriendInfoDto d;
  d.friendId = id;
  d.friendName = std::move(name);
  d.isFriend = isFriend;
  return d;
}

// Only the parts that several tests need are filled in here; a test that uses more, such as the
// search input or the visitors' list, adds them itself before its first call.
class FriendWindowTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    ui = engine::ui::UiRoot::Create()->gameObject();
    friends = engine::ui::CreateChild(ui, "FriendManager")->AddComponent<FriendManager>();
    for (auto* slot :
         {&friends->notEnoughLevelWindow, &friends->friendWindow, &friends->myListWindow,
          &friends->overFriendWindow, &friends->cancelMyListWindow, &friends->historyWindow}) {
      // The object is made inactive before the window component is added, so each test starts with
      // none of these windows showing.
      engine::GameObject* go = engine::ui::CreateChild(ui, "Window");
      go->SetActive(false);
      *slot = go->AddComponent<MessageWindow>();
    }
    friends->myListNum = engine::ui::CreateChild(ui, "Num")->AddComponent<engine::ui::Label>();
    friends->busObject = engine::ui::CreateChild(ui, "FriendButton");
    friends->myListItemBase = Row("MyListItem", 200);
    friends->historyItemBase = Row("HistoryItem", 200);
  }
  MyListItem* Row(const char* name, float y) {
    engine::GameObject* go = engine::ui::CreateChild(ui, name);
    go->transform().set_localPosition({0, y, 0});
    auto* row = go->AddComponent<MyListItem>();
    row->addIcon = engine::ui::CreateChild(go, "AddButton");
    return row;
  }
  // int1 means something different for each kind of reply: the limit of the own list, the outcome
  // of an add, or the points shown with the visitors.
  static FriendInfoJson Reply(std::vector<std::optional<FriendInfoDto>> list, int int1 = 30) {
    FriendInfoJson j;
    j.friendInfo = std::move(list);
    j.int1 = int1;
    return j;
  }
  // Gives each row's distance below its template, in list order: with baseY 200 a row at y 90
  // yields 110.
  std::vector<float> Offsets(const std::vector<engine::Ref<MyListItem>>& rows, float baseY) {
    std::vector<float> out;
    for (const auto& r : rows) out.push_back(baseY - r->transform().localPosition().y);
    return out;
  }
  engine::GameObject* ui = nullptr;
  FriendManager* friends = nullptr;
};

TEST_F(FriendWindowTest, NothingIsSentUntilTheTownTutorialIsOver) {
  owner->data.tutorial = 20;
  friends->StartCheck();
  friends->OpenFriendWindow();
  Settle();
  EXPECT_TRUE(game.server().RequestsTo("/Friend/OpenFriend").empty());
  EXPECT_FALSE(friends->friendWindow->IsOpen());
}

TEST_F(FriendWindowTest, TheWindowOpensFromLevelThree) {
  struct Case {
    int exp, level;
    bool entrance;
  };
  // Both cases run on the same manager in this order: 100 experience makes level 2 and is turned
  // away, 300 makes level 3 and gets in.
  for (const Case& c : {Case{100, 2, false}, Case{300, 3, true}}) {
    SCOPED_TRACE(c.level);
    owner->data.trainingExp = c.exp;
    // The first case leaves this window open, and the second expects it closed.
    friends->notEnoughLevelWindow->Close();
    Settle(30);
    ASSERT_EQ(owner->GetCurrentLevelNum(), c.level);
    friends->UpdateFlagObject();
    EXPECT_EQ(friends->busObject->activeSelf(), c.entrance);
    friends->OpenFriendWindow();
    StepUntil([&] { return !friends->openFriendWindow; });
    Settle(5);
    EXPECT_EQ(friends->notEnoughLevelWindow->IsOpen(), !c.entrance);
    EXPECT_EQ(friends->friendWindow->IsOpen(), c.entrance);
  }
  int opened = 0;
  // Only requests with getStamp 1 are counted, so an OpenFriend request that carries another value
  // would not disturb the sum. The level 2 case must add nothing.
  for (const auto& r : game.server().RequestsTo("/Friend/OpenFriend"))
    opened += Form(r, "getStamp") == "1";
  EXPECT_EQ(opened, 1);
}

TEST_F(FriendWindowTest, AnEmptyEntryLeavesAGap) {
  // Rows keep the place of their index in the reply: index 3 lands at 3 * 110 = 330 although only
  // three rows exist. The count takes the entries that are present, hence 3.
  friends->ApplyMyList(Reply({Player(1), Player(2), std::nullopt, Player(4)}));
  EXPECT_EQ(Offsets(friends->myListItemList, 200), (std::vector<float>{0, 110, 330}));
  EXPECT_EQ(friends->myListNum->text(), "3/30");
}

TEST_F(FriendWindowTest, AnEmptyOwnListLeavesTheCountEmpty) {
  // 25 differs from the 40 in the reply, so the last check shows that an empty list does not bring
  // its limit along.
  friends->maxNum = 25;
  friends->ApplyMyList(Reply({}, 40));
  EXPECT_EQ(friends->myListNum->text(), "");
  EXPECT_EQ(friends->maxNum, 25);
}

TEST_F(FriendWindowTest, ANullEntryReadsAsAGap) {
  auto reply = platform::FromJson<FriendInfoJson>(
      R"({"friendInfo":[{"friendId":1},null,{"friendId":3}],"int1":30})");
  // The null has to survive parsing as an empty element; if it were dropped, player 3 would move
  // up to index 1 and the gap would be lost.
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->friendInfo.size(), 3u);
  EXPECT_FALSE(reply->friendInfo[1].has_value());
}

TEST_F(FriendWindowTest, DeletingTheSecondOfFiveClosesTheList) {
  friends->ApplyMyList(Reply({Player(1), Player(2), Player(3), Player(4), Player(5)}, 30));
  // OpenCancleMyList picks the player and DeleteFriend sends the pick, with addFlag 0 for a
  // removal. The rows left behind are laid out anew at 0, 110, 220 and 330, unlike an empty entry
  // in a reply, which keeps its gap.
  friends->OpenCancleMyList(Player(2));
  friends->DeleteFriend();
  StepUntil([&] { return !friends->deleteFriend; });
  Settle(2);
  const auto sent = game.server().RequestsTo("/Friend/AddFriend");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "friendId"), "2");
  EXPECT_EQ(Form(sent[0], "addFlag"), "0");
  EXPECT_EQ(Offsets(friends->myListItemList, 200), (std::vector<float>{0, 110, 220, 330}));
  EXPECT_EQ(friends->myListNum->text(), "4/30");
  EXPECT_FALSE(friends->currentDeleteFriend.has_value());
}

TEST_F(FriendWindowTest, ARefusedRequestKeepsTheAddButton) {
  friends->ApplyList(FriendManager::WindowType::History, Reply({Player(7)}));
  ASSERT_EQ(friends->historyItemList.size(), 1u);
  MyListItem* row = friends->historyItemList[0].get();
  EXPECT_TRUE(row->addIcon->activeSelf());
  // The reply has to be in place before AddFriend sends the request it answers.
  game.server().ReplyJson("/Friend/AddFriend", R"({"int1":0})");
  row->AddFriend();
  StepUntil([&] { return !friends->addFriend; });
  Settle(2);
  EXPECT_TRUE(row->addIcon->activeSelf());
  EXPECT_TRUE(friends->overFriendWindow->IsOpen());
  EXPECT_TRUE(friends->currentAddFriend.has_value());
  // Any value but 1 refuses.
  friends->overFriendWindow->Close();
  // The window must be closed in between, or the check after the second refusal would pass on the
  // window left open by the first.
  Settle(2);
  game.server().ReplyJson("/Friend/AddFriend", R"({"int1":2})");
  row->AddFriend();
  StepUntil([&] { return !friends->addFriend; });
  Settle(2);
  EXPECT_TRUE(row->addIcon->activeSelf());
  EXPECT_TRUE(friends->overFriendWindow->IsOpen());
  // Accepted: the row's button goes.
  game.server().ReplyJson("/Friend/AddFriend", R"({"int1":1})");
  row->AddFriend();
  StepUntil([&] { return !friends->addFriend; });
  Settle(2);
  EXPECT_FALSE(row->addIcon->activeSelf());
}

TEST_F(FriendWindowTest, AddingTheVisitedPlayerMakesHimAFriend) {
  PostManager::UserId() = 12;
  // An accepted add marks the visited player only when friendIdWork is that player's id. The first
  // call is accepted too but runs before the id is set to 12, so nothing may change.
  friends->ApplyAddFriend(Reply({}, 1));
  EXPECT_FALSE(PostManager::IsFriend());
  friends->friendIdWork = 12;
  friends->ApplyAddFriend(Reply({}, 1));
  EXPECT_TRUE(PostManager::IsFriend());
}

TEST_F(FriendWindowTest, TheSearchWithAnEmptyInputSendsNothing) {
  auto* field = engine::ui::CreateChild(ui, "Input")->AddComponent<engine::ui::TextInput>();
  friends->input = field;
  friends->Search();
  Settle();
  EXPECT_TRUE(game.server().RequestsTo("/Friend/SearchFriend").empty());
  field->set_value("Mina");
  friends->Search();
  StepUntil([&] { return !game.server().RequestsTo("/Friend/SearchFriend").empty(); });
  EXPECT_EQ(Form(game.server().RequestsTo("/Friend/SearchFriend")[0], "friendName"), "Mina");
}

TEST_F(FriendWindowTest, NamesAndIconsHaveTheirDefaults) {
  using T = LocalizationCustom::LocalizeType;
  FriendInfoDto nameless = Player(1, 0, "");
  LocalizationCustom::SetLanguage("Japanese", T::Button);
  EXPECT_EQ(nameless.GetFriendName(), "ななし");
  LocalizationCustom::SetLanguage("English", T::Button);
  EXPECT_EQ(nameless.GetFriendName(), "No Name");
  for (int icon : {0, 1}) {
    nameless.iconId = icon;
    EXPECT_EQ(nameless.GetIconId(), 1);
  }
  nameless.iconId = 7;
  EXPECT_EQ(nameless.GetIconId(), 7);
}

}  // namespace

namespace {

TEST_F(FriendWindowTest, TheVisitorsListShowsThePointsAndScrollsOverTwo) {
  friends->letterItemBase = Row("LetterItem", 180);
  friends->letterPanel = engine::ui::CreateChild(ui, "LetterPanel");
  friends->letterPanel->transform().set_localPosition({0, 300, 0});
  friends->letterScrollView = friends->letterPanel->AddComponent<engine::ui::ScrollView>();
  friends->addFriendPointLabel =
      engine::ui::CreateChild(ui, "Gained")->AddComponent<engine::ui::Label>();
  friends->friendPointNumList.emplace_back(
      engine::ui::CreateChild(ui, "Points")->AddComponent<engine::ui::Label>());
  friends->visitedObject = engine::ui::CreateChild(ui, "Visited");
  // Two and three lie on either side of the scrolling limit. The second pass reuses the manager,
  // so the size check also shows that the new list replaces the old: 3 rows, not 5.
  for (int n : {2, 3}) {
    SCOPED_TRACE(n);
    std::vector<std::optional<FriendInfoDto>> visitors;
    for (int i = 0; i < n; ++i) visitors.emplace_back(Player(i + 1, i == 0 ? 1 : 0));
    // Here int1 is the point balance, shown as 125, and int2 the points gained, shown as x5.
    FriendInfoJson reply = Reply(visitors, 125);
    reply.int2 = 5;
    friends->ApplyLetter(reply);
    EXPECT_EQ(friends->letterScrollView->enabled(), n > 2);
    // The panel starts at y 300, so the first pass proves that the reply moves it back.
    EXPECT_EQ(friends->letterPanel->transform().localPosition().y, 0);
    EXPECT_EQ(friends->addFriendPointLabel->text(), "x5");
    EXPECT_EQ(friends->friendPointNumList[0]->text(), "125");
    EXPECT_FALSE(friends->visitedObject->activeSelf());
    ASSERT_EQ(friends->letterItemList.size(), size_t(n));
    EXPECT_FALSE(friends->letterItemList[0]->addIcon->activeSelf());
    EXPECT_TRUE(friends->letterItemList[1]->addIcon->activeSelf());
  }
}

// The friends' window as the house builds it, open on the screen.
class FriendWindowLayoutTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    BuildSocialCageWindows(engine::ui::UiRoot::Create()->gameObject());
    friends = engine::FindObjectOfType<FriendManager>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use friends
    // without checking it again.
    ASSERT_TRUE(friends && friends->friendWindow);
    friends->friendWindow->Open();
    Step(30);  // past the opening's scale
  }
  static engine::Rect Box(const engine::GameObject* go) {
    return go->GetComponent<engine::ui::Widget>()->worldBounds();
  }
  // The space between two boxes: negative when they overlap, 0 when they touch.
  static float Gap(const engine::Rect& a, const engine::Rect& b) {
    // On each axis the larger difference is the free space, and the axis with more space decides.
    // Boxes at x 0 to 10 and x 14 to 20 with the same y range 0 to 10 give 4 and -10, so the gap
    // is 4.
    return std::max(std::max(a.xMin() - b.xMax(), b.xMin() - a.xMax()),
                    std::max(a.yMin() - b.yMax(), b.yMin() - a.yMax()));
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) { return Gap(a, b) < 0; }
  FriendManager* friends = nullptr;
};

TEST_F(FriendWindowLayoutTest, ButtonsStandApartAndTheNewMarksClearTheCaptions) {
  std::vector<engine::GameObject*> buttons;
  for (auto* b : friends->friendWindow->gameObject()->GetComponentsInChildren<engine::ui::Button>())
    buttons.push_back(b->gameObject());
  ASSERT_GE(buttons.size(), 9u) << "eight ways on and the close";
  // The first button's height serves as the yardstick: buttons 60 high must stand at least 10
  // apart on one axis.
  const float height = Box(buttons[0]).height;
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_GE(Gap(Box(buttons[i]), Box(buttons[j])), height / 6)
          << buttons[i]->name() << " and " << buttons[j]->name();

  struct Case {
    engine::GameObject* mark;
    const char* button;
  };
  for (const Case& c : {Case{friends->popularityFlag.get(), "PopularityButton"},
                        Case{friends->newItemFlag.get(), "FriendShopButton"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(c.mark);
    c.mark->SetActive(true);
    const engine::Rect mark = Box(c.mark);
    for (engine::GameObject* b : buttons) {
      const engine::Rect caption = Box(b->transform().Find("Caption")->gameObject());
      EXPECT_FALSE(Overlap(mark, caption)) << "over the caption of " << b->name();
    }
    engine::Transform* own = friends->friendWindow->transform().Find(c.button);
    ASSERT_TRUE(own);
    EXPECT_TRUE(Overlap(mark, Box(own->gameObject()))) << "the mark sits on its own button";
  }
}

// Every way on from the friends' window leads to its own window.
TEST_F(FriendWindowLayoutTest, EachButtonOpensItsWindow) {
  struct Case {
    const char* button;
    engine::Ref<MessageWindow> FriendManager::*window;
  };
  const Case cases[] = {
      {"MyListButton", &FriendManager::myListWindow},
      {"RecommendButton", &FriendManager::recommendWindow},
      {"LetterButton", &FriendManager::letterWindow},
      {"HistoryButton", &FriendManager::historyWindow},
      {"PopularityButton", &FriendManager::popularityWindow},
      {"OpenSearchButton", &FriendManager::searchWindow},
      {"FriendShopButton", &FriendManager::friendShopWindow},
      {"StampListButton", &FriendManager::stampListWindow},
  };
  static const engine::MessageName click("OnClick");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    engine::Transform* b = friends->friendWindow->transform().Find(c.button);
    ASSERT_TRUE(b);
    MessageWindow* w = (friends->*c.window).get();
    ASSERT_TRUE(w);
    // The click goes straight to the button's object, without a position on the screen, so this
    // test checks the wiring and not whether the button can be hit.
    b->gameObject()->SendMessage(click);
    Settle(40);
    EXPECT_TRUE(w->IsOpen());
    w->Close();
    Settle(20);
  }
}

// The floors' windows, the own popularity and the visit's vote: a rank flag
// only on a ranked floor, and every line and button clear of the others.
TEST_F(FriendWindowLayoutTest, FloorWindowsShowFlagsOnlyWhenRankedAndKeepTheirLinesApart) {
  const std::vector<VisitHeader*> headers = engine::FindObjectsOfType<VisitHeader>(true);
  ASSERT_EQ(headers.size(), 1u);
  VisitHeader* header = headers[0];
  struct Case {
    MessageWindow* window;
    std::vector<engine::Ref<PopularityFloorItem>>* cells;
  };
  for (const Case& c : {Case{friends->popularityWindow.get(), &friends->popularityFloorItems},
                        Case{header->popularityWindow.get(), &header->popularityFloorItems}}) {
    ASSERT_TRUE(c.window);
    SCOPED_TRACE(c.window->name());
    ASSERT_EQ(c.cells->size(), 4u);
    c.window->Open();
    friends->ResetPopularityFloorItem();
    Step(30);
    // Rank 0 must hide the flag on all four cells. Then one cell gets rank 1, so the layout check
    // below measures the window with one flag showing.
    for (auto& cell : *c.cells) {
      cell->SetInfo(true, 0);
      EXPECT_FALSE(cell->flagObject->activeInHierarchy()) << "no rank, no flag";
    }
    (*c.cells)[1]->SetInfo(true, 1);
    EXPECT_TRUE((*c.cells)[1]->flagObject->activeInHierarchy()) << "the first rank's flag";

    // The window's own texts and buttons (not its frame) stand apart.
    std::vector<const engine::GameObject*> parts;
    for (auto* w : c.window->gameObject()->GetComponentsInChildren<engine::ui::Widget>()) {
      const engine::GameObject* go = w->gameObject();
      const std::string& name = go->name();
      const bool caption = name == "Caption";
      // The frame parts lie behind everything else and a caption lies on its button, so both would
      // count as overlaps.
      const bool frame = go == c.window->gameObject() || name == "Edge" || name == "Frame" ||
                         name == "TitleBar" || name == "Title";
      if (!frame && !caption && go->activeInHierarchy()) parts.push_back(go);
    }
    auto within = [](const engine::GameObject* a, const engine::GameObject* b) {
      // Climbs from a to the root, starting with a itself, and reports whether b is met on the
      // way.
      for (const engine::Transform* t = &a->transform(); t; t = t->parent())
        if (t == &b->transform()) return true;
      return false;
    };
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j) {
        // A child normally lies on its parent, so a pair where one holds the other is left out.
        if (within(parts[i], parts[j]) || within(parts[j], parts[i])) continue;
        EXPECT_FALSE(Overlap(Box(parts[i]), Box(parts[j])))
            << parts[i]->name() << " and " << parts[j]->name();
      }
    c.window->Close();
    Step(30);
  }
}

}  // namespace
