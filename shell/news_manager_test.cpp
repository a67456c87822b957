/*
 * Runs the news manager against the fixture's game server and checks its rows, windows and the
 * requests it sends. SetUp builds the two windows and a template row by hand; Item and Reply write
 * the server's JSON. Fetch and Click start an action and step frames until _connect or
 * _currentNewsItem is cleared, so the checks after them see the finished state. InitializeOpen
 * belongs to the run and not to the manager, so a test that depends on the first fetch has to
 * reset it between cases.
 */
#include "shell/news_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "platform/link_opener.h"
#include "shell/dialog_widgets.h"
#include "shell/game_server_fixture.h"
#include "shell/localization_custom.h"

namespace {

using engine::GameObject;
using Slot = LocalizationCustom::LocalizeType;

// The default updateVer of 45 equals the app's version code, so an item asks for no update unless
// a test says so. In the raw string, \\n is JSON for a backslash and an n, which the manager later
// turns into a line break.
std::string Item(int id, int sort, int isRead, int updateVer = 45, int imageId = 0) {
  return R"({"id":)" + std::to_string(id) + R"(,"active":1,"sort":)" + std::to_string(sort) +
         R"(,"titleJp":"お知らせ)" + std::to_string(id) + R"(","titleEn":"News )" +
         std::to_string(id) + R"(","textJp":"本文","textEn":"line one\\nline two","imageId":)" +
         std::to_string(imageId) + R"(,"updateVer":)" + std::to_string(updateVer) +
         R"(,"isRead":)" + std::to_string(isRead) + "}";
}
std::string Reply(const std::vector<std::string>& items) {
  std::string out = R"({"news":[)";
  // The comma goes before each item except the first, so an empty list gives a valid empty array.
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out + "]}";
}

class NewsTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    // The titles checked below are the English ones, such as "News 7".
    LocalizationCustom::SetLanguage("English", Slot::Normal);
    engine::CreationBatch batch;
    GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    news = GameObject::Create("NewsManager")->AddComponent<NewsManager>();
    MessageWindow* list = dialog_widgets::Window(ui, "NewsList", 400, 500);
    MessageWindow* detail = dialog_widgets::Window(ui, "NewsDetail", 400, 500);
    news->_listWindow = list;
    news->_detailWindow = detail;
    GameObject* rows = engine::ui::CreateChild(list->window.get(), "Grid");
    news->_uiGrid = rows->AddComponent<engine::ui::Grid>();
    // The template sits inside the grid, and its clones are expected under that same parent.
    GameObject* base = engine::ui::CreateChild(rows, "NewsItem");
    auto* item = base->AddComponent<NewsItem>();
    item->_newsManager = news;
    // The label and both marks are children of the template, so cloning gives each row its own
    // set.
    item->_titleLabel = dialog_widgets::Text(base, "Title", "", 20, 30);
    item->_readObject = engine::ui::CreateChild(base, "Read");
    item->_unreadObject = engine::ui::CreateChild(base, "Unread");
    news->_newsItembase = item;
    news->_noNewsObject = engine::ui::CreateChild(list->window.get(), "NoNews");
    news->_checkMarkObject = engine::ui::CreateChild(list->window.get(), "CheckMark");
    GameObject* body = detail->window.get();
    news->_titleLabel = dialog_widgets::Text(body, "Title", "", 20, 30);
    news->_textLabel = dialog_widgets::Text(body, "Text", "", 20, 30);
    news->_updateButton = engine::ui::CreateChild(body, "UpdateButton");
    news->_defaultImage = engine::ui::CreateChild(body, "Default");
    // Two pictures make image ids 1 and 2 valid, while 3 falls back to the default image.
    for (const char* name : {"Picture1", "Picture2"})
      news->_imageObjects.push_back(engine::ui::CreateChild(body, name));
  }
  // Opens the list against a reply and waits for the request's end.
  void Fetch(const std::string& reply) {
    // The reply must be in place before Open sends the request.
    game.server().ReplyJson("/News/GetNews", reply);
    // Counted from here because a test may fetch several times; each call must add exactly one
    // request.
    const size_t before = game.server().RequestsTo("/News/GetNews").size();
    news->Open();
    // Open sets _connect at once and both the success and the failure callback clear it, so this
    // wait ends either way.
    StepUntil([&] { return !news->_connect; });
    ASSERT_EQ(game.server().RequestsTo("/News/GetNews").size(), before + 1);
  }
  // The ids of the rows shown, in list order.
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& row : news->_newsItemList)
      if (row && row->gameObject()->activeSelf()) ids.push_back(row->newsDto->id);
    return ids;
  }
  NewsItem* Row(size_t i) const { return news->_newsItemList.at(i).get(); }
  void Click(size_t i) {
    news->ClickItem(Row(i));
    // For a read item the lock is already free when ClickItem returns; for an unread one this
    // waits for the report to end.
    StepUntil([&] { return !news->_currentNewsItem; });
  }
  bool ListOpen() const { return news->_listWindow->openFlag(); }
  bool DetailOpen() const { return news->_detailWindow->openFlag(); }

  SaveData* owner = nullptr;
  NewsManager* news = nullptr;
};

TEST_F(NewsTest, RowsFollowSortThenIdDescendingAndAreReusedOrCloned) {
  Global::deviceId = "dev-9";
  // Sort 9 puts id 1 first. Ids 7 and 3 tie at 5, so the higher id goes ahead, which is neither
  // the order sent nor plain id order.
  Fetch(Reply({Item(3, 5, 1), Item(7, 5, 0), Item(1, 9, 1)}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 7, 3}));
  EXPECT_FALSE(news->_newsItembase->gameObject()->activeSelf()) << "the template hides";
  EXPECT_EQ(Row(1)->_titleLabel->text(), "News 7");
  EXPECT_TRUE(Row(1)->_unreadObject->activeSelf());
  EXPECT_FALSE(Row(1)->_readObject->activeSelf());
  EXPECT_TRUE(Row(0)->_readObject->activeSelf()) << "each clone has its own marks";
  EXPECT_EQ(Row(0)->transform().parent(), news->_newsItembase->transform().parent());
  EXPECT_FALSE(news->_noNewsObject->activeSelf());
  EXPECT_EQ(game.server().RequestsTo("/News/GetNews")[0].form,
            (std::vector<std::pair<std::string, std::string>>{{"deviceId", "dev-9"}}));

  GameObject* first = Row(0)->gameObject();
  // One item after three: row 0 is filled again, and rows 1 and 2 stay in the list but hidden.
  Fetch(Reply({Item(4, 1, 1)}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{4}));
  EXPECT_EQ(Row(0)->gameObject(), first) << "rows are reused";
  EXPECT_FALSE(Row(2)->gameObject()->activeSelf()) << "surplus rows hide";
  Fetch(Reply({}));
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_TRUE(news->_noNewsObject->activeSelf());
  // Valid JSON of the wrong shape ends like an empty list, with the no-news object shown.
  Fetch("[1,2]");  // not a news record
  EXPECT_TRUE(news->_noNewsObject->activeSelf());
}

TEST_F(NewsTest, TheFirstFetchOfTheRunOpensOnlyForUnreadNewsOrAlwaysOpen) {
  struct Case {
    const char* name;
    int alwaysOpenNews;
    bool anyUnread;
    bool opensFirst;
  } cases[] = {
      {"all read, not always", 0, false, false},
      {"unread", 0, true, true},
      {"new player, all read", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the run back to its start; otherwise the second and third cases would open the list
    // whatever their items say.
    NewsManager::InitializeOpen() = false;
    news->_listWindow->openFlag(false);
    owner->data.alwaysOpenNews = c.alwaysOpenNews;
    // Item 1 is read in every case, so item 2 alone decides whether anything is unread.
    Fetch(Reply({Item(1, 1, 1), Item(2, 1, c.anyUnread ? 0 : 1)}));
    EXPECT_EQ(ListOpen(), c.opensFirst);
    EXPECT_TRUE(NewsManager::InitializeOpen());
    // The mark shows the inverse of the setting, so it is on when the news does not open every
    // time.
    EXPECT_EQ(news->_checkMarkObject->activeSelf(), c.alwaysOpenNews == 0);
    // Half a second lets the open animation end before the window is closed, and the next wait
    // does the same for the close.
    StepSeconds(0.5f);
    news->_listWindow->openFlag(false);
    StepSeconds(0.5f);
    // Everything is read here, so in the first two cases only the flag set by the fetch before can
    // open the list.
    Fetch(Reply({Item(1, 1, 1)}));
    EXPECT_TRUE(ListOpen()) << "a later fetch always opens";
  }
}

TEST_F(NewsTest, AFailedFetchShowsNothingAndEndsTheFirstOpening) {
  game.server().ReplyStatus("/News/GetNews", 500);
  news->Open();
  // _connect is set as soon as the first call returns, so this one sends nothing and the server
  // counts a single request.
  news->Open();  // ignored while pending
  StepUntil([&] { return !news->_connect; });
  EXPECT_EQ(game.server().RequestsTo("/News/GetNews").size(), 1u);
  EXPECT_FALSE(ListOpen());
  // The failure ends the first opening too, so a later successful fetch would open the list even
  // with all items read.
  EXPECT_TRUE(NewsManager::InitializeOpen());
}

TEST_F(NewsTest, TheReadReportMarksTheRowOrLeavesItUnreadOnFailure) {
  Fetch(Reply({Item(7, 1, 0, 46, 2)}));
  game.server().ReplyStatus("/News/SetRead", 500);
  Click(0);
  // A failed report leaves the detail shut and the row unread. It also frees the lock, which is
  // why the second click below gets through.
  EXPECT_FALSE(DetailOpen());
  EXPECT_EQ(Row(0)->newsDto->isRead, 0);
  EXPECT_TRUE(Row(0)->_unreadObject->activeSelf());

  game.server().ReplyJson("/News/SetRead", R"({"eof":true})");
  Click(0);
  auto reports = game.server().RequestsTo("/News/SetRead");
  // Two reports: the one that failed and its repeat. The form check takes the second.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].form,
            (std::vector<std::pair<std::string, std::string>>{{"deviceId", ""}, {"mstId", "7"}}));
  // The row's own copy is updated after the report, without fetching the list again.
  EXPECT_EQ(Row(0)->newsDto->isRead, 1);
  EXPECT_TRUE(Row(0)->_readObject->activeSelf());
  EXPECT_TRUE(DetailOpen());
  EXPECT_EQ(news->_titleLabel->text(), "News 7");
  // The backslash and n from the server have become a real line break.
  EXPECT_EQ(news->_textLabel->text(), "line one\nline two");

  Click(0);  // read now: no second report
  EXPECT_EQ(game.server().RequestsTo("/News/SetRead").size(), 2u);
}

TEST_F(NewsTest, TheDetailShowsTheUpdateButtonAndThePicture) {
  // 45 is the app's own version and shows no button, as does the older 10; 46 does. Image 2 picks
  // the second picture, and 0 and 3 leave the default.
  struct Case {
    int updateVer, imageId;
    bool update;
    std::vector<bool> pictures;  // Picture1, Picture2, Default
  } cases[] = {
      {45, 0, false, {false, false, true}},
      {46, 2, true, {false, true, false}},
      {46, 3, true, {false, false, true}},
      {10, 1, false, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.updateVer) + "/" + std::to_string(c.imageId));
    // The item arrives read, so the click opens the detail without a report and needs no reply for
    // one.
    Fetch(Reply({Item(1, 1, 1, c.updateVer, c.imageId)}));
    Click(0);
    EXPECT_EQ(news->_updateButton->activeSelf(), c.update);
    EXPECT_EQ((std::vector<bool>{news->_imageObjects[0]->activeSelf(),
                                 news->_imageObjects[1]->activeSelf(),
                                 news->_defaultImage->activeSelf()}),
              c.pictures);
  }
  // No new fetch is made: the detail picks its language at each click from the item the row
  // already holds.
  LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
  Click(0);
  EXPECT_EQ(news->_titleLabel->text(), "お知らせ1");
}

TEST_F(NewsTest, TheCheckBoxFlipsAlwaysOpenAndTheUpdateButtonOpensTheStore) {
  // Starts from 1 so that two flips pass through both states, with the mark opposite to the
  // setting each time.
  owner->data.alwaysOpenNews = 1;
  news->ClickCheckBox();
  EXPECT_EQ(owner->data.alwaysOpenNews, 0);
  EXPECT_TRUE(news->_checkMarkObject->activeSelf());
  news->ClickCheckBox();
  EXPECT_EQ(owner->data.alwaysOpenNews, 1);
  EXPECT_FALSE(news->_checkMarkObject->activeSelf());
  news->OpenStore();
  // One entry means one link was opened, and the next check compares its target with the store
  // page.
  ASSERT_EQ(platform::LinkOpener::Opened().size(), 1u);
  EXPECT_EQ(platform::LinkOpener::Opened()[0], URL::StoreURL());
}

}  // namespace
