/*
 * Exercises the help pages with real picture files in a scratch asset folder and a small
 * translation table supplied in place of the loaded one. Make builds a manager with two series,
 * one of eight pages and one of a single page, and the tests press its methods as the buttons
 * would. Whether a page was reloaded is judged by a handle on the old texture, which turns empty
 * once the picture is loaded again. Preferences carry the read flag from one manager to the next.
 */
#include "shell/help_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/test_assets.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "testing/temp_data_dir.h"

namespace {

using engine::GameObject;
using Slot = LocalizationCustom::LocalizeType;

// A help of two series: "bar" (base "help_bar_en_", pages 1 to 8 on disk,
// 8 pages) and "one" (no row: the key "help_one" is the base; one page).
class HelpManagerTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    assets.emplace();
    for (int i = 1; i <= 8; ++i)
      assets->Write("Sprite/Help/help_bar_en_" + std::to_string(i) + ".bytes", assets->Png(4, 3));
    assets->Write("Sprite/Help/help_one1.bytes", assets->Png(2, 2));
    // Stands in for the text source; the first row names the languages and each later row starts
    // with its key.
    LocalizationCustom::loadFunction = [](const std::string&) {
      return std::optional<std::string>(
          "KEY,Japanese,English\n"
          "help_bar,help_bar_jp_,help_bar_en_\n"
          "tab_bar,バー,Bar\n"
          "tab_one,ひとつ,One\n"
          "15,とじる,Close\n");
    };
    // Picture names and the end label use the Normal slot and tab captions use Button, so both
    // need the language.
    LocalizationCustom::SetLanguage("English", Slot::Normal);
    LocalizationCustom::SetLanguage("English", Slot::Button);
    help = Make();
  }
  void TearDown() override {
    // Released before the base class tears down, the reverse of the order in SetUp.
    assets.reset();
    DataDirTest::TearDown();
  }

  HelpManager* Make() {
    engine::CreationBatch batch;
    auto* go = GameObject::Create("Help");
    auto* h = go->AddComponent<HelpManager>();
    // The two colours must differ, as both default to white and the tab checks would otherwise
    // prove nothing.
    h->tabColorOn = {1, 0, 0, 1};
    h->tabColorOff = {0, 0, 1, 1};
    h->helpPaper = GameObject::Create("Paper", &go->transform());
    // Hidden at first, so that a test can see OpenHelp show it.
    h->helpPaper->SetActive(false);
    auto* picture = GameObject::Create("Picture", &h->helpPaper->transform());
    picture->AddComponent<engine::SpriteRenderer>();
    h->resourcesBytesLoader = picture->AddComponent<ResourcesBytesLoader>();
    h->endPanel = h->helpPaper->AddComponent<engine::ui::Panel>();
    h->prevPaperButton = Child<engine::ui::SpriteWidget>(h, "Prev");
    h->nextPaperButton = Child<engine::ui::SpriteWidget>(h, "Next");
    h->pageIndexLabel = Child<engine::ui::Label>(h, "Page");
    h->endLabel = Child<engine::ui::Label>(h, "EndLabel");
    h->endObject = GameObject::Create("End", &h->helpPaper->transform());
    h->flagEndObject = GameObject::Create("FlagEnd", &go->transform());
    h->footerObject = GameObject::Create("Footer", &h->helpPaper->transform());
    for (const char* tab : {"bar", "one"}) {
      HelpManager::HelpStatus s;
      s.spriteName = std::string("help_") + tab;
      s.paperMax = std::string(tab) == "bar" ? 8 : 1;
      s.tabText = std::string("tab_") + tab;
      s.tabSpriteList.emplace_back(Child<engine::ui::SpriteWidget>(h, "TabSprite"));
      s.tabLabelList.emplace_back(Child<engine::ui::Label>(h, "TabLabel"));
      // An empty entry, which SetTabColor has to skip.
      s.tabLabelList.emplace_back(nullptr);
      h->helpStatusList.push_back(s);
    }
    return h;
  }
  template <class W>
  W* Child(HelpManager* h, const std::string& name) {
    return GameObject::Create(name, &h->helpPaper->transform())->AddComponent<W>();
  }
  bool Shown(const engine::Ref<GameObject>& go) const { return go->activeSelf(); }
  bool Shown(engine::ui::Widget* w) const { return w->gameObject()->activeSelf(); }
  std::string Page() const { return help->pageIndexLabel->text(); }
  std::string Asset() const { return help->resourcesBytesLoader->assetName; }
  // A handle on the texture on show; empty once the page is loaded again.
  engine::Ref<Texture2D> Shown() const { return help->resourcesBytesLoader->mainTexture(); }

  // Optional so that it can be created after the base SetUp and released before the base TearDown.
  std::optional<framework_test::ScratchAssets> assets;
  HelpManager* help = nullptr;
};

TEST_F(HelpManagerTest, FirstOpeningShowsPageOneOfTheLocalisedSeries) {
  Step();
  help->OpenHelp();
  EXPECT_TRUE(Shown(help->helpPaper));
  EXPECT_EQ(help->paperName, "Sprite/Help/help_bar_en_");
  EXPECT_EQ(Asset(), "Sprite/Help/help_bar_en_1");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Page(), "1/8");
  EXPECT_EQ(help->endLabel->text(), "Close");
  EXPECT_FALSE(Shown(help->prevPaperButton.get()));
  EXPECT_TRUE(Shown(help->nextPaperButton.get()));
  EXPECT_FALSE(Shown(help->endObject));
  EXPECT_TRUE(Shown(help->footerObject));
  EXPECT_EQ(help->resourcesBytesLoader->uiPanel.get(), help->endPanel.get());
}

TEST_F(HelpManagerTest, PagingStopsAtBothEndsAndReloadsTheSamePage) {
  Step();
  help->OpenHelp();
  // Seven steps lead from page 1 to page 8.
  for (int i = 0; i < 7; ++i) help->NextPaper();
  EXPECT_EQ(Page(), "8/8");
  EXPECT_TRUE(Shown(help->endObject));
  EXPECT_FALSE(Shown(help->nextPaperButton.get()));
  EXPECT_TRUE(Shown(help->prevPaperButton.get()));
  engine::Ref<Texture2D> eight = Shown();
  // One step beyond the end: the number stays at 8 but the picture is still loaded again.
  help->NextPaper();
  EXPECT_EQ(Page(), "8/8");
  EXPECT_EQ(Asset(), "Sprite/Help/help_bar_en_8");
  EXPECT_FALSE(eight);  // loaded again
  EXPECT_FALSE(Shown(help->nextPaperButton.get()));
  // Seven steps reach page 1 and the other two must stop there.
  for (int i = 0; i < 9; ++i) help->PrevPaper();
  EXPECT_EQ(Page(), "1/8");
  EXPECT_EQ(Asset(), "Sprite/Help/help_bar_en_1");
}

TEST_F(HelpManagerTest, OnePageSeriesHidesItsControls) {
  Step();
  // No OpenHelp comes first; choosing a tab opens the paper by itself.
  help->ChangeHelp("1");
  EXPECT_EQ(Page(), "1/1");
  EXPECT_FALSE(Shown(help->footerObject));
  EXPECT_FALSE(Shown(help->prevPaperButton.get()));
  EXPECT_FALSE(Shown(help->nextPaperButton.get()));
  EXPECT_TRUE(Shown(help->endObject));
  engine::Ref<Texture2D> one = Shown();
  ASSERT_TRUE(one);
  // With fewer than two pages NextPaper returns before loading, so the handle stays alive.
  // PrevPaper has no such check and reloads.
  help->NextPaper();
  EXPECT_TRUE(one);  // nothing at all
  help->PrevPaper();
  EXPECT_FALSE(one);  // page 1 again
  EXPECT_EQ(Page(), "1/1");
}

TEST_F(HelpManagerTest, EachTabKeepsItsPageAndColoursTheChosenTab) {
  Step();
  help->OpenHelp();
  // Two steps bring the first series to page 3, which must still be there after a visit to the
  // other tab.
  help->NextPaper();
  help->NextPaper();
  help->ChangeHelp("1");
  EXPECT_EQ(help->statusIndex, 1);
  EXPECT_EQ(help->helpStatusList[0].tabSpriteList[0]->color, help->tabColorOff);
  EXPECT_EQ(help->helpStatusList[1].tabSpriteList[0]->color, help->tabColorOn);
  EXPECT_EQ(help->helpStatusList[1].tabLabelList[0]->color, help->tabColorOn);
  EXPECT_EQ(help->helpStatusList[0].tabLabelList[0]->text(), "Bar");
  EXPECT_EQ(help->helpStatusList[1].tabLabelList[0]->text(), "One");
  help->ChangeHelp("0");
  EXPECT_EQ(Page(), "3/8");
  EXPECT_EQ(Asset(), "Sprite/Help/help_bar_en_3");
  help->EndPaper();
  help->OpenHelp();  // reopening keeps the page too
  EXPECT_EQ(Page(), "3/8");
}

TEST_F(HelpManagerTest, ChangeHelpIgnoresTheShownIndexUnknownIndicesAndNonNumbers) {
  Step();
  help->OpenHelp();
  engine::Ref<Texture2D> page = Shown();
  // "0" is already shown, "2" and "-1" are numbers that name no series, and "x" is not a number
  // and gets logged.
  for (const char* text : {"0", "2", "-1", "x", ""}) {
    SCOPED_TRACE(text);
    help->ChangeHelp(text);
    EXPECT_EQ(help->statusIndex, 0);
    EXPECT_TRUE(page);  // not reloaded
  }
  EXPECT_TRUE(Logged("ChangeHelp"));
}

TEST_F(HelpManagerTest, EndPaperStoresTheReadFlagThatLaterHelpsSee) {
  help->HelpFlagKey = "HelpFlagKey";
  Step();
  EXPECT_TRUE(Shown(help->flagEndObject));  // not read yet
  help->OpenHelp();
  // The object goes from on to off at the first opening because the flag is still unset; after
  // EndPaper the next opening shows it.
  EXPECT_FALSE(Shown(help->flagEndObject));
  help->EndPaper();
  EXPECT_FALSE(Shown(help->helpPaper));
  EXPECT_EQ(platform::PlayerPrefs::GetInt("HelpFlagKey"), 1);
  EXPECT_TRUE(help->HelpFlag());
  help->OpenHelp();
  EXPECT_TRUE(Shown(help->flagEndObject));
  help->HelpFlag(false);  // never cleared
  EXPECT_TRUE(help->HelpFlag());

  // A second manager with the same key finds the stored flag in its Start and hides the object at
  // once.
  HelpManager* later = Make();
  Step();
  EXPECT_FALSE(Shown(later->flagEndObject));
}

TEST_F(HelpManagerTest, MissingPageHidesThePictureButPagingGoesOn) {
  // This key has no row in the table, so it serves as its own base name, and no file matches it.
  help->helpStatusList[0].spriteName = "help_none_";
  Step();
  help->OpenHelp();
  EXPECT_FALSE(help->resourcesBytesLoader->gameObject()->activeSelf());
  // Paging works from the series' numbers, not from what was loaded, so the label still moves on
  // to 2.
  help->NextPaper();
  EXPECT_EQ(Page(), "2/8");
}

TEST_F(HelpManagerTest, WithoutSeriesTheDerivedValuesAreEmpty) {
  // Index 0 now names no series, so the getters fall back to empty text or 0.
  help->helpStatusList.clear();
  EXPECT_EQ(help->SpriteName(), "");
  EXPECT_EQ(help->PaperMax(), 0);
  EXPECT_EQ(help->PaperNo(), 0);
  // There is no series to store the page in, so the write is ignored.
  help->PaperNo(4);
  EXPECT_EQ(help->PaperNo(), 0);
}

}  // namespace
