// Pairing: the pet list's pairing mode and the pairing window's choices,
// shortening price, outcome pulses and the kind a pairing may bring.

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/ui_root.h"
#include "pets/cat_select_window.h"
#include "pets/coupling_check_window.h"
#include "pets/coupling_scene.h"
#include "pets/house_fixture.h"
#include "pets/pet_window_links.h"
#include "shell/localization_custom.h"
#include "shop/diamond_shop.h"
#include "state/diamond_shop_prefs.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, Slot::Normal);
}

// Builds a list and a pairing window by hand on top of HouseTest. Tests prepare pets and settings,
// call Make, then Start, and use Step where the result is written by Update rather than by the
// call itself.
class PairingTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    owner->data.level = 3;
  }
  // The list as the house makes it, with the pairing window beside it.
  void Make() {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("CatSelectWindow");
    list = go->AddComponent<CatSelectWindow>();
    list->cageManager = house;
    list->catSelectWindow = go->AddComponent<MessageWindow>();
    auto* iconGo = house_parts::Child(go, "Base", {0, 50, 0});
    auto* icon = iconGo->AddComponent<CatIcon>();
    icon->iconSprite = house_parts::Child(iconGo, "Icon")->AddComponent<engine::ui::SpriteWidget>();
    icon->iconSprite->SetDimensions(100, 100);
    // Badges start hidden; Icon below treats a visible lockSprite as a locked icon and passes over
    // it.
    for (auto* field : {&icon->lockSprite, &icon->babySprite, &icon->newSprite, &icon->checkSprite,
                        &icon->loveSprite, &icon->heartSprite}) {
      *field = house_parts::Child(iconGo, "Badge")->AddComponent<engine::ui::SpriteWidget>();
      (*field)->gameObject()->SetActive(false);
    }
    icon->nameLabel = house_parts::Child(iconGo, "Name")->AddComponent<engine::ui::Label>();
    auto* pet = iconGo->AddComponent<CatManager>();
    pet->iconFlag = true;
    pet->catDefaultScaleX = 100;
    icon->catManager = pet;
    list->catIconBase = icon;
    auto* body = house_parts::Child(go, "Window");
    list->catSelectWindow->window = body;
    // The name matters: Build looks for a child called Scroll in the window's body to fill
    // scrollPanel.
    auto* scroll = house_parts::Child(body, "Scroll", {0, 20, 0});
    scroll->AddComponent<engine::ui::Panel>();
    list->dragFilter = house_parts::Child(go, "Filter", {0, 10, 0});
    // Starting size for the layout checks: pairing mode later takes 150 off the height and 75 off
    // the filter's y.
    list->dragFilter->transform().set_localScale({400, 500, 1});
    house->catSelectWindow = list;
    ui = engine::ui::UiRoot::Create("UI")->gameObject();
    // Comes after the list's window and scroll are in place, because Build leaves the list's
    // pairing parts out when it has no window.
    window = coupling_scene::Build(ui, list);
    EXPECT_EQ(list->scrollPanel.get(), scroll->GetComponent<engine::ui::Panel>());
    list->scrollPanel->clipSize = {380, 400};
    // Not zero, so the layout test can see pairing mode reset x.
    list->scrollPanel->clipOffset = {5, 7};
  }
  CatIcon* Icon(int kind) const {
    for (const auto& i : list->catIconList)
      if (i->catManager->catNo == kind && !i->lockSprite->gameObject()->activeSelf())
        return i.get();
    return nullptr;
  }
  bool ChoiceViewOpen() {
    return window->messageWindow->openFlag() && window->textObject->activeSelf() &&
           !window->parameterObject->activeSelf();
  }
  CatSelectWindow* list = nullptr;
  CouplingCheckWindow* window = nullptr;
  engine::GameObject* ui = nullptr;
};

// With no setting stored by the test the four default pairs apply, and index 0 is chosen.
TEST_F(PairingTest, DefaultChoicesReadAndTheThirdIsStored) {
  Make();
  Start();
  window->Open(1, 0, 1, 2, 0, 1, true);
  Step();
  const char* hours[] = {"8", "4", "2", "1"};
  const char* percents[] = {"100%", "50%", "20%", "10%"};
  ASSERT_EQ(window->magniTimeList.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(window->magniTimeList[i].timeLabel->text(), hours[i] + Text("254"));
    EXPECT_EQ(window->magniTimeList[i].magniLabel->text(), percents[i]);
  }
  EXPECT_EQ(window->timeTitleLabel->text(), Text("255"));
  // The chosen row is the dark one.
  EXPECT_FLOAT_EQ(window->magniTimeList[0].frameSprite->color.r, 0.79f);
  EXPECT_FLOAT_EQ(window->magniTimeList[1].frameSprite->color.g, 0.85f);
  // Not a number, one past the last row, below zero and empty: each has to leave the choice at 0.
  for (const char* bad : {"x", "4", "-1", ""}) {
    window->SetMagniTime(bad);
    EXPECT_EQ(window->magniIndex, 0) << bad;
  }
  window->SetMagniTime("2");
  window->SaveMagni();
  EXPECT_EQ(owner->data.couplingTime, 2);
  EXPECT_EQ(owner->data.bornPercent, 20);
  // Stored as hours, given back in seconds: 2 * 3600.
  EXPECT_EQ(SaveData::CouplingTime(), 7200);
}

TEST_F(PairingTest, TwoChoiceSettingHidesTheThirdRowAndLeavesTheFourth) {
  DiamondShopPrefs::kMixTime.Set("8_100&4_50");
  Make();
  Start();
  // A mark to show that the loop stops at row 2 and never reaches this one.
  window->magniTimeList[3].timeLabel->set_text("kept");
  window->Open(1, 0, 1, 2, 0, 1, true);
  Step();
  EXPECT_FLOAT_EQ(window->magniTimeList[2].frameSprite->alpha(), 0);
  EXPECT_EQ(window->magniTimeList[3].timeLabel->text(), "kept");
  EXPECT_EQ(window->magniTimeList[1].timeLabel->text(), std::string("4").append(Text("254")));
}

TEST_F(PairingTest, ShorteningPriceFollowsTheStartedHours) {
  // In order: couplingFree is 0, so no price; 2.17 hours count as 3; a third of an hour counts as
  // 1; 0.2 is raised to 1; 2.5 is cut to 2; no time left still costs one hour.
  struct Case {
    int free;
    float rest;
    float magni;
    int price;
  } cases[] = {{0, 7800, 1, 0},    {1, 7800, 1, 3},    {1, 1200, 1, 1},
               {1, 1200, 0.2f, 1}, {1, 3600, 2.5f, 2}, {1, 0, 1, 1}};
  for (const Case& c : cases) {
    owner->data.couplingFree = c.free;
    DiamondShopPrefs::kMixTimeMagni.Set(c.magni);
    EXPECT_EQ(CouplingCheckWindow::ShortPrice(c.rest), c.price) << c.rest << " " << c.magni;
  }
}

TEST_F(PairingTest, RunningPairOpensTheStatusViewDirectlyWithItsPrice) {
  AddPet(1, -3);
  AddPet(2, -3);
  // The window shows the 7800 seconds as 02:10:00, and with couplingFree set the price counts 3
  // started hours.
  owner->couplingCatList = {{1, 0, 7800}, {2, 0, 3600}};
  owner->data.couplingFree = 1;
  Make();
  Start();
  list->OpenCoupling();
  Step();
  EXPECT_TRUE(window->messageWindow->openFlag());
  EXPECT_TRUE(window->parameterObject->activeSelf());
  EXPECT_FALSE(window->textObject->activeSelf());
  // The list does not enter pairing mode here: its flags and the clip height of 400 stay as they
  // were.
  EXPECT_TRUE(list->normalOpen);
  EXPECT_FALSE(list->couplingFlag);
  EXPECT_FLOAT_EQ(list->scrollPanel->clipSize.y, 400);
  EXPECT_EQ(window->restTimeLabel->text(), "02:10:00");
  EXPECT_TRUE(window->shortObject->activeSelf());
  // Read through the shared item list, where Update wrote it during Step.
  EXPECT_EQ(BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::CouplingShortening), 3);
  EXPECT_EQ(window->leftCat->catNo, 1);
  EXPECT_EQ(window->rightCat->catNo, 2);
}

TEST_F(PairingTest, NothingRunningShowsTheEndTextAndAFullGauge) {
  AddPet(1, -4);
  AddPet(2, -4);
  owner->couplingFinish = true;
  Make();
  Start();
  list->OpenCoupling();
  Step();
  EXPECT_TRUE(list->couplingEnd);
  EXPECT_EQ(window->restTimeLabel->text(), Text("333"));
  EXPECT_FLOAT_EQ(window->gaugeSprite->fillAmount, 1);
  EXPECT_TRUE(window->nextObject->activeSelf());
  EXPECT_FALSE(window->shortObject->activeSelf());
}

TEST_F(PairingTest, PairingModeShiftsTheLayoutAndTakesTwoPets) {
  for (int k = 1; k <= 3; ++k) AddPet(k);
  Make();
  Start();
  list->OpenCoupling();
  EXPECT_TRUE(list->couplingFlag);
  EXPECT_FALSE(list->normalOpen);
  // The clip's centre 75 lower on screen, as the drag filter: the panel
  // moved down 150 and keeps its clip in its own units.
  EXPECT_FLOAT_EQ(
      list->scrollPanel->transform().localPosition().y + list->scrollPanel->clipCenter.y, 20 - 75);
  // The height falls by 150, from 400 to 250 and for the filter from 500 to 350. The filter's
  // centre drops by half that, 10 to -65, so its lower edge stays at -240 and the room opens at
  // the top.
  EXPECT_FLOAT_EQ(list->scrollPanel->clipSize.y, 250);
  EXPECT_FLOAT_EQ(list->scrollPanel->clipOffset.x, 0);
  EXPECT_FLOAT_EQ(list->scrollPanel->transform().localPosition().y, -130);
  EXPECT_FLOAT_EQ(list->dragFilter->transform().localPosition().y, -65);
  EXPECT_FLOAT_EQ(list->dragFilter->transform().localScale().y, 350);
  std::vector<std::string> notices;
  // Catches the notice in a list, so the refused third pick can be checked by its text.
  pet_window_links::Hooks().openNotice = [&](const std::string& t, bool) { notices.push_back(t); };
  Icon(1)->SelectCat();
  Icon(2)->SelectCat();
  EXPECT_EQ(list->couplingCatList[0].get(), Icon(1));
  EXPECT_EQ(list->couplingCatList[1].get(), Icon(2));
  EXPECT_TRUE(list->couplingRight->activeSelf());
  EXPECT_EQ(list->couplingRightCat->catNo, 2);
  ASSERT_TRUE(list->couplingRightCat->catSpriteUI);
  EXPECT_EQ(list->couplingRightCat->catSpriteUI->spriteName(), "chara_2_1") << "the pair shows";
  Step();
  ASSERT_TRUE(list->couplingButton && list->couplingButtonLabel);
  EXPECT_TRUE(list->couplingButton->activeInHierarchy());
  EXPECT_EQ(list->couplingButtonLabel->text(), Text("312"));
  // Both places are taken, so this pick brings just the notice.
  Icon(3)->SelectCat();
  EXPECT_EQ(notices, std::vector<std::string>{Text("310")});
  Step();  // the pairing window asks for the pair each frame: the picks stay
  EXPECT_EQ(list->couplingCatList[1].get(), Icon(2));
  Icon(1)->SelectCat();  // its heart is shown: it leaves its place
  EXPECT_EQ(list->couplingCatList[0], nullptr);
  EXPECT_FALSE(list->couplingLeft->activeSelf());
  // The freed left place is filled, while the right one is still held by pet 2.
  Icon(3)->SelectCat();
  EXPECT_EQ(list->couplingCatList[0].get(), Icon(3));
  list->OpenCouplingDes();
  EXPECT_TRUE(ChoiceViewOpen());
  EXPECT_EQ(window->leftCat->catNo, 3);
  // Opening the list again returns it to the normal layout.
  list->Open();
  EXPECT_TRUE(list->normalOpen);
  EXPECT_FALSE(list->couplingFlag);
  EXPECT_FLOAT_EQ(list->scrollPanel->clipSize.y, 400);
  EXPECT_FLOAT_EQ(list->dragFilter->transform().localScale().y, 500);
}

TEST_F(PairingTest, LevelAndBabyCapacityStopThePairingMode) {
  AddPet(1);
  AddPet(2, 0, 1);
  Make();
  Start();
  // Each refusal is checked alone: first the level, then, with the level still 2 but newUser 0,
  // the capacity.
  owner->data.level = 2;
  list->OpenCoupling();
  EXPECT_FALSE(list->couplingFlag);
  owner->data.newUser = 0;  // an old player is never held back
  owner->data.babyCatCapacityCurrent = 0;
  list->catBuyDiamondButton = ui->AddComponent<BuyDiamondButton>();
  list->OpenCoupling();
  EXPECT_FALSE(list->couplingFlag);
  EXPECT_EQ(list->catBuyDiamondButton->itemType, BuyDiamondButton::ItemType::BabyCapacity);
  owner->data.babyCatCapacityCurrent = 5;
  list->OpenCoupling();
  EXPECT_TRUE(list->couplingFlag);
}

TEST_F(PairingTest, ThreePulsesReachEightTimesTheHeartThenTheBaby) {
  AddPet(1, -4);
  AddPet(2, -4);
  Make();
  Start();
  // Taken before Open and the pulses, as the checks below compare with the scene's own sizes.
  const engine::Vector3 heart = window->heartObject->transform().localScale();
  const engine::Vector3 baby = window->babyObject->transform().localScale();
  window->Open(1, 0, 1, 2, 0, 1, false);
  Step();
  window->StartBabyAnimation(3, 0, 0.7f, Icon(1), Icon(2), true, true);
  EXPECT_EQ(window->bornLabel->text(), Text("336"));
  EXPECT_FALSE(window->bornLabel->gameObject()->activeSelf());
  EXPECT_TRUE(window->filter->activeSelf());
  // Checked before any frame passes, while the pet still stands at the start of its walk.
  EXPECT_FLOAT_EQ(window->leftAfterCat->transform().localPosition().x, -120 - 190);
  // Three pulses of 0.2 seconds end at 0.6; by 0.65 the heart is 2 * 2 * 2 times as big and the
  // baby, which takes 1.5 seconds, has just begun to grow.
  StepSeconds(0.65f);
  EXPECT_NEAR(window->heartObject->transform().localScale().x, heart.x * 8, 1e-3);
  EXPECT_FLOAT_EQ(window->heartSprite->alpha(), 1);
  EXPECT_TRUE(window->babyObject->activeSelf());
  EXPECT_FALSE(window->finishButton->activeSelf());
  StepSeconds(1.6f);
  EXPECT_NEAR(window->babyObject->transform().localScale().x, baby.x, 1e-3);
  EXPECT_TRUE(window->finishButton->activeSelf());
  EXPECT_TRUE(window->bornLabel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->babyCat->catSpriteUI->color.a, 1);
}

TEST_F(PairingTest, NoBabyReadsItsOwnText) {
  Make();
  Start();
  // Null icons are accepted; the parents' figures and names are then left alone.
  window->StartBabyAnimation(0, 0, 1, nullptr, nullptr, false, false);
  EXPECT_EQ(window->bornLabel->text(), Text("338"));
  EXPECT_FALSE(window->babyCat->gameObject()->activeSelf());
  window->StartBabyAnimation(3, 0, 1, nullptr, nullptr, false, true);
  EXPECT_EQ(window->bornLabel->text(), Text("337"));
}

TEST_F(PairingTest, NewKindSkipsOwnedKindsAndDrawsByPerMille) {
  // The row index is the kind less one. The chance is per mille, so 1000 is drawn every time and 0
  // never, which keeps luck out of the result.
  owner->mst_catList[5].stage_no = -3;  // kind 6: always drawn
  owner->mst_catList[5].condition_patterns1 = 1000;
  owner->mst_catList[6].stage_no = -3;  // kind 7: never
  owner->mst_catList[6].condition_patterns1 = 0;
  EXPECT_EQ(CatSelectWindow::CheckNewCat(), 6);
  // Once owned, kind 6 is passed over although its chance is still 1000.
  AddPet(6, 0, 0, 0);
  owner->mst_catList[7].stage_no = -3;
  owner->mst_catList[7].condition_patterns1 = 1000;
  EXPECT_EQ(CatSelectWindow::CheckNewCat(), 8);
  // With stage_no at 0 the kind is not drawn even at a chance of 1000; no other kind is left,
  // hence -1.
  owner->mst_catList[7].stage_no = 0;
  EXPECT_EQ(CatSelectWindow::CheckNewCat(), -1);
  // A row of kind 8 still growing (99) does not own it; one at exactly 100 does.
  owner->mst_catList[7].stage_no = -3;
  for (int grown : {99, 100}) {
    access->InsertDataItem(ORMAccess::CategoryType::Cat, 8, 0, 0, 0, 0, grown, 0, 0, 0, 0, 0, 0,
                           std::nullopt);
    // The row went straight into the table, so the loaded pets must be read again before the
    // check.
    owner->LoadUserCat();
    EXPECT_EQ(CatSelectWindow::CheckNewCat(), grown == 100 ? -1 : 8) << grown;
  }
}

}  // namespace
