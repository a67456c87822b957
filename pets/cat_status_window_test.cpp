// The status window: its size and send-away button by scale, the no-name
// text, the pairing button's picture, and sending a baby away.

#include "pets/cat_status_window.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "pets/house_fixture.h"

namespace {

// Checks the status window against rows the fixture puts into the player's data. Each test adds
// its pets, builds a window with MakeStatus, runs a frame and calls Open, whose scale argument
// tells a baby (0.5 here) from a full-sized pet (1). The send-away tests go on to BabySell,
// directly or through the tween chain, and compare the diamonds and the row's use flag with their
// values before.
class CatStatusWindowTest : public HouseTest {
 protected:
  // Links just the parts the tests look at. The icon, the captions and the check windows stay
  // null, so Open is also run here without them.
  CatStatusWindow* MakeStatus() {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("CatStatusWindow");
    status = go->AddComponent<CatStatusWindow>();
    status->messageWindow = go->AddComponent<MessageWindow>();
    auto label = [&](const char* name) {
      return house_parts::Child(go, name)->AddComponent<engine::ui::Label>();
    };
    auto sprite = [&](const char* name) {
      return house_parts::Child(go, name)->AddComponent<engine::ui::SpriteWidget>();
    };
    status->noNameLabel = label("NoName");
    status->strokeLabel = label("Strokes");
    status->nameLabel = label("Name");
    status->background = sprite("Background");
    status->mixButtonSprite = sprite("Mix");
    status->loveBar = sprite("Love");
    status->sellButton = house_parts::Child(go, "Sell");
    return status;
  }
  CatStatusWindow* status = nullptr;
};

TEST_F(CatStatusWindowTest, AFullSizedPetHasNoSendAwayButtonAndTheShortBackground) {
  AddPet(1);
  MakeStatus();
  Step();
  status->Open(1, 0, 1, nullptr);
  EXPECT_FALSE(status->sellButton->activeSelf());
  EXPECT_EQ(status->background->width(), 480);
  EXPECT_EQ(status->background->height(), 574);
  // The same window is opened again, so Open has to set the button and the height both ways and
  // not rely on what the last pet left.
  status->Open(1, 0, 0.5f, nullptr);
  EXPECT_TRUE(status->sellButton->activeSelf());
  EXPECT_EQ(status->background->height(), 612);
}

TEST_F(CatStatusWindowTest, APetWithoutANameShowsTheNoNameText) {
  AddPet(1);
  MakeStatus();
  Step();
  status->Open(1, 0, 1, nullptr);
  EXPECT_TRUE(status->noNameLabel->gameObject()->activeSelf());
  // The count shows the digit 0 for a pet never stroked, not an empty label.
  EXPECT_EQ(status->strokeLabel->text(), "0");
}

TEST_F(CatStatusWindowTest, ThePairingButtonIsOnOnlyForAFullLoveBarAtFullSize) {
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                         std::string("Momo"));
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 2, 0, 10, 5, 0, 0, 0, 0, 0, 0, 0, 0,
                         std::nullopt);
  owner->LoadUserCat();
  MakeStatus();
  Step();
  struct Case {
    int kind;
    float scale;
    const char* sprite;
  };
  // A full bar at full size, a full bar on a baby, and a part-filled bar at full size: failing
  // either condition alone turns the picture off.
  for (Case c : {Case{1, 1, "bt_mix_on"}, {1, 0.5f, "bt_mix_off"}, {2, 1, "bt_mix_off"}}) {
    status->Open(c.kind, 0, c.scale, nullptr);
    EXPECT_EQ(status->mixButtonSprite->spriteName(), c.sprite) << c.kind << " " << c.scale;
  }
  // The loop ended on pet 2, so these two lines read its window: one half of the bar full and the
  // other half-way give 0.5 + 0.25.
  EXPECT_FLOAT_EQ(status->loveBar->fillAmount, 0.75f);
  EXPECT_EQ(status->nameLabel->text(), "");
  // Going from a nameless pet to a named one must also hide the no-name text again.
  status->Open(1, 0, 1, nullptr);
  EXPECT_EQ(status->nameLabel->text(), "Momo");
  EXPECT_FALSE(status->noNameLabel->gameObject()->activeSelf());
}

TEST_F(CatStatusWindowTest, SendingAHousePetAwayGivesOneDiamondAndLowersTheCount) {
  Capacity(2);
  AddPet(1);
  AddPet(2);
  Start();
  ASSERT_EQ(CageManager::catNum(), 2);
  MakeStatus();
  Step();
  const int diamonds = owner->data.diamondPoint;
  status->Open(2, 0, 0.5f, nullptr);
  // Called directly, without the goodbye animation that normally ends in it.
  status->BabySell();
  EXPECT_EQ(CageManager::catNum(), 1);
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
  EXPECT_EQ(UseFlag(2), -5);
  // The player's list in memory has to carry the new flag too, since the house and the windows
  // read pets from it.
  for (const auto& r : owner->tbl_user_catList)
    if (r.item_id == 2) {
      EXPECT_EQ(r.use_flag, -5) << "the list reloaded";
    }
}

TEST_F(CatStatusWindowTest, TheGoodbyeWalksToTheOtherHouseAndSendsThePetAwayAtTheEnd) {
  AddPet(1, -1);
  MakeStatus();
  auto* go = status->gameObject();
  status->babyMove = house_parts::Child(go, "Move");
  status->babyScale = house_parts::Child(status->babyMove.get(), "Scale");
  status->babySprite =
      house_parts::Child(status->babyScale.get(), "Pet")->AddComponent<CatManager>();
  status->heart = house_parts::Child(go, "Heart");
  // Off at the start, so that finding it active at the end proves the chain reached the heart.
  status->heart->SetActive(false);
  status->babyStartPosMy = {-150, 0, 0};
  status->babyEndPosMy = {-150, -40, 0};
  status->babyStartPosOther = {150, -40, 0};
  status->babyEndPosOther = {150, 0, 0};
  Step();
  status->Open(1, 0, 0.5f, nullptr);
  status->OepnGoodByeWindow();
  EXPECT_EQ(status->babySprite->catNo, 1);
  const int diamonds = owner->data.diamondPoint;
  status->StartGoodByeAnimation();
  // 1.6 s is past the 0.5 s of scaleTime and inside the 2 s of moveTime, so x must lie strictly
  // between the start at -150 and the centre at 0.
  StepSeconds(1.6f);  // grown, then half-way to the centre
  EXPECT_EQ(status->babySprite->motionType, CatManager::MotionType::Walk);
  const float x = status->babyMove->transform().localPosition().x;
  EXPECT_GT(x, -150);
  EXPECT_LT(x, 0);
  // Now 6.1 s in all, just over 0.5 + 2 + 1.5 + 2 = 6 s for growing, walking, looking and walking
  // on.
  StepSeconds(4.5f);  // at the centre, the look, on to the other house
  EXPECT_EQ(UseFlag(1), -1) << "not before the heart";
  StepSeconds(1.5f);
  EXPECT_TRUE(status->heart->activeSelf());
  EXPECT_EQ(UseFlag(1), -5);
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
}

TEST_F(CatStatusWindowTest, WithoutARowNothingIsSentAway) {
  MakeStatus();
  Step();
  const int diamonds = owner->data.diamondPoint;
  // No pet was added, so kind 4 finds no row and BabySell must leave before it pays the diamond.
  status->Open(4, 0, 0.5f, nullptr);
  status->BabySell();
  EXPECT_EQ(owner->data.diamondPoint, diamonds);
}

}  // namespace
