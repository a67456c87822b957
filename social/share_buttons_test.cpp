// The Twitter and LINE buttons: the installed checks, the languages, the
// reward hook and the escaped addresses they open.

#include "social/share_buttons.h"
#include "engine/ui/ui_root.h"
#include "framework/java_stand_ins.h"
#include "framework/store_links.h"
#include "platform/java_bridge.h"
#include "shell/localization_custom.h"
#include "social/social_fixture.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;

// Every button of a test shares one error window and one error label, so the text in errorLabel is
// whatever the latest failed click wrote there.
class ShareButtonsTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    JavaStandIns::Install();
    engine::GameObject::Create("UrlScheme")->AddComponent<UrlScheme>();
    // Tests start in Japanese and switch the Normal slot to English themselves when they need the
    // other texts.
    LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
    ui = engine::ui::UiRoot::Create()->gameObject();
    error = engine::ui::CreateChild(ui, "Error")->AddComponent<MessageWindow>();
    errorLabel = engine::ui::AddChild<engine::ui::Label>(ui, "ErrorLabel");
  }
  void Install(const std::string& package) {
    JavaStandIns::Device().installedPackages.insert(package);
  }
  // The addresses opened so far.
  std::vector<std::string> Opened() {
    // Collects argument 0 of each call recorded for kUrlScheme, in call order. at() and std::get
    // throw when that argument is absent or not a string, so a changed call signature fails the
    // test instead of passing unseen.
    std::vector<std::string> out;
    for (const auto& c : platform::java::Registry::Find(JavaStandIns::kUrlScheme)->calls())
      out.push_back(std::get<std::string>(c.args.at(0)));
    return out;
  }
  // T needs errorWindow, errorLabel and buttonLabel. The NormalTweetButton of the last test is
  // built by hand, because it also needs a textLabel.
  template <class T>
  T* Make() {
    auto* b = engine::ui::CreateChild(ui, "Button")->AddComponent<T>();
    b->errorWindow = error;
    b->errorLabel = errorLabel;
    b->buttonLabel = engine::ui::AddChild<engine::ui::Label>(b->gameObject(), "Caption");
    return b;
  }
  engine::GameObject* ui = nullptr;
  MessageWindow* error = nullptr;
  engine::ui::Label* errorLabel = nullptr;
};

TEST_F(ShareButtonsTest, WithoutTwitterTheButtonSaysSoAndPostsNothing) {
  auto* tweet = Make<TweetButtonCustom>();
  tweet->text = "あ";
  // The caption is read only after a frame has run; the click below needs no further frame.
  Step();
  EXPECT_EQ(tweet->buttonLabel->text(), LocalizationCustom::Get("460", Slot::Normal));
  tweet->OnClick();
  EXPECT_EQ(errorLabel->text(), LocalizationCustom::Get("461", Slot::Normal));
  EXPECT_TRUE(error->IsOpen());
  EXPECT_TRUE(Opened().empty());
}

// The language is looked up at the click: the same button posts text first and textEn after the
// switch, without being made again.
TEST_F(ShareButtonsTest, TheTweetIsTheScenesTextInJapaneseAndTextEnOtherwise) {
  Install("com.twitter.android");
  auto* tweet = Make<TweetButtonCustom>();
  tweet->text = "遊ぼう #pelorin_game";
  tweet->OnClick();
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  tweet->OnClick();
  EXPECT_EQ(Opened(), (std::vector<std::string>{
                          "twitter://post?message=" + UrlScheme::Escape("遊ぼう #pelorin_game"),
                          "twitter://post?message=" + UrlScheme::Escape(tweet->textEn)}));
  // The space must arrive as %20 and the hash sign as %23. An unescaped # would start the fragment
  // of the address and cut the hashtag off the message.
  EXPECT_TRUE(Opened()[0].find("%20%23pelorin_game") != std::string::npos);
  EXPECT_TRUE(tweet->textEn.starts_with("Enjoy "));
  EXPECT_TRUE(tweet->textEn.ends_with("!!\n" + StoreLinks::Android() + "\n\n#pelorin_game"));
}

TEST_F(ShareButtonsTest, TheLineButtonIsJapaneseOnly) {
  auto* line = Make<LineSendMessageButtonCustom>();
  line->text = "a b";
  Step();
  EXPECT_EQ(line->buttonLabel->text(), "トーク");
  line->OnClick();
  EXPECT_EQ(errorLabel->text(), "インストールしてないよ！");
  Install("jp.naver.line.android");
  line->OnClick();
  // One address after two clicks also proves that the first click, made without the package,
  // opened nothing.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"line://msg/text/a%20b"}));

  LocalizationCustom::SetLanguage("English", Slot::Normal);
  // The package has to go again, or the click would open LINE instead of writing the English error
  // text.
  JavaStandIns::Device().installedPackages.clear();
  line->OnClick();
  EXPECT_EQ(errorLabel->text(), "Not installed!");
  // Update is called directly to refresh the caption of a button that had its first frame in
  // Japanese.
  line->Update();
  EXPECT_EQ(line->buttonLabel->text(), "Talk");
  // This button meets English in its very first frame and is hidden by it.
  auto* english = Make<LineSendMessageButtonCustom>();
  Step();
  EXPECT_FALSE(english->gameObject()->activeSelf());
}

TEST_F(ShareButtonsTest, TheRewardGivesALifeForCountsUpToTheLimit) {
  // With a limit of 3 the counts 0 and 4 give nothing, while 1, 2 and 3 give one point each, so
  // both ends of the range are covered.
  for (int count = 0; count <= 4; ++count) {
    const int before = owner->data.chancePoint;
    const bool given = share_buttons::PresentIncentive(count, 3, 0);
    EXPECT_EQ(given, count >= 1 && count <= 3) << count;
    EXPECT_EQ(owner->data.chancePoint, before + (given ? 1 : 0)) << count;
  }
  const int before = owner->data.chancePoint;
  // Count 1 is within the limit, so it is the last argument, 1 instead of 0, that refuses the
  // reward here. A null reply gives nothing either.
  EXPECT_FALSE(share_buttons::PresentIncentive(1, 3, 1));
  EXPECT_FALSE(share_buttons::RewardFromReply(nullptr, 3, 0));
  EXPECT_EQ(owner->data.chancePoint, before);
}

TEST_F(ShareButtonsTest, TheNormalButtonPostsTheEditedTextAndTellsItsTarget) {
  auto* b = engine::ui::CreateChild(ui, "Normal")->AddComponent<NormalTweetButton>();
  b->text = "hello";
  b->textLabel = engine::ui::AddChild<engine::ui::Label>(b->gameObject(), "Text");
  b->errorWindow = error;
  b->errorLabel = errorLabel;
  // With twitterOnly set and no Twitter package, the first click must end in error text 461.
  b->twitterOnly = true;
  Step();
  EXPECT_EQ(b->textLabel->text(), "hello");
  b->OnClick();
  EXPECT_EQ(errorLabel->text(), LocalizationCustom::Get("461", Slot::Normal));
  Install("com.twitter.android");
  b->textLabel->set_text("edited");
  b->OnClick();
  // The post takes the label's current text, not the "hello" the button was given, and the refused
  // first click has left no address behind.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"twitter://post?message=edited"}));
  const auto& call = platform::java::Registry::Find(JavaStandIns::kUrlScheme)->calls()[0];
  // The odd spelling is part of the expected value, which is compared letter by letter.
  EXPECT_EQ(std::get<std::string>(call.args.at(2)), "TweetSuccses");
}

}  // namespace
