// Where a pet's pictures come from, and the info window and icon texts.

#include <deque>
#include <thread>

#include "net/bundle_fixture.h"
#include "pets/cat_icon.h"
#include "pets/cat_info_window.h"
#include "pets/cat_sprite_loader.h"
#include "pets/pet_fixture.h"
#include "pets/pet_window_links.h"
#include "shell/localization_custom.h"

namespace {

using Loader = CatManager::SpriteLoader;
// Shared by the served routes, the loader's base address and the request counts, so all three
// agree. Bundle names are appended directly, hence the closing slash.
constexpr const char* kFolder = "/Pelorin/AssetBundles/Android/";

// Runs the loader against a loopback server, so each test decides which bundles exist and can
// count how often they were fetched. The renderer stands alone and is not a pet's, so what it
// shows comes from the loader under test.
class PetSpriteTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    renderer = engine::GameObject::Create("Body")->AddComponent<engine::SpriteRenderer>();
  }
  // Answers one bundle as a zip of tiny real pictures. Each entry is the sprite's name plus
  // ".png", while the loaded sprite is looked up without the ending.
  void Serve(const std::string& bundle, const std::vector<std::string>& sprites) {
    std::map<std::string, std::string> entries;
    for (const auto& s : sprites)
      entries[s + ".png"] = net::testing::PngBytes(4, 4, {9, 9, 9, 255});
    server_.Handle(std::string(kFolder) + bundle,
                   [zip = net::testing::ZipBytes(entries)](const auto&) {
                     return testkit::ServerReply{200, zip, "application/zip"};
                   });
  }
  std::unique_ptr<Loader> MakeLoader() {
    return std::make_unique<Loader>(server_.Url(kFolder), CatManager::AssetBundleVersion, renderer);
  }
  // Answers arrive in real time, not frame time, so frames are mixed with short sleeps. The
  // condition is asked once more after the loop, so success just at the deadline still counts, and
  // a lost answer fails after 60 s instead of hanging.
  template <class Fn>
  bool StepUntil(Fn&& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // The null check matters because tests clear the sprite to tell a new result from an old one.
  bool Shows(const std::string& name) const {
    return renderer->sprite && renderer->sprite->name == name;
  }
  int Downloads(const std::string& bundle) const {
    return int(server_.RequestsTo(std::string(kFolder) + bundle).size());
  }
  Tbl_User_Item& Row(int kind, int identity) {
    Tbl_User_Item r;
    r.category_id = int(ORMAccess::CategoryType::Cat);
    r.item_id = kind;
    r.state03 = identity;
    rows.push_back(r);
    return rows.back();
  }
  // Writes the row's present values into the record, so the fields have to be filled in before
  // this call.
  void Store(const Tbl_User_Item& r) {
    access->InsertDataItem(ORMAccess::CategoryType::Cat, r.item_id, r.use_flag, r.state01,
                           r.state02, r.state03, r.state04, r.state05, r.state06, r.state07,
                           r.state08, r.state09, r.state10, r.name);
  }

  testkit::LoopbackServer server_;
  engine::SpriteRenderer* renderer = nullptr;
  // A deque keeps references valid when it grows at the end; with a vector, a reference returned
  // by Row() could dangle after the next one.
  std::deque<Tbl_User_Item> rows;
};

TEST_F(PetSpriteTest, TheBundleOfANameIsItsTextBeforeTheSecondUnderscore) {
  for (auto [name, bundle] : {std::pair{"chara_12_6", "chara_12"},
                              {"chara_10_4", "chara_10"},
                              {"chara_1_4", "chara_1"}}) {
    EXPECT_EQ(Loader::BundleName(name), bundle) << name;
  }
}

TEST_F(PetSpriteTest, KindOnesPicturesComeFromTheResources) {
  auto loader = MakeLoader();
  loader->Load("chara_1_4");
  EXPECT_EQ(renderer->spriteName(), "Sprite/Animal/chara_1/chara_1_4");
  loader->Load(1, 7);
  EXPECT_EQ(loader->SpriteName, "chara_1_7");
  EXPECT_EQ(renderer->spriteName(), "Sprite/Animal/chara_1/chara_1_7");
  // A few frames give a mistaken request time to show up before the count is checked.
  Step(3);
  EXPECT_EQ(Downloads("chara_1"), 0);
}

TEST_F(PetSpriteTest, OtherKindsComeFromTheirServedBundle) {
  Serve("chara_10", {"chara_10_4", "chara_10_5"});
  Serve("chara_11", {"chara_11_4"});
  auto loader = MakeLoader();
  loader->Load("chara_10_4");
  ASSERT_TRUE(StepUntil([&] { return Shows("chara_10_4"); }));
  EXPECT_FALSE(renderer->sprite->placeholder());
  loader->Load(10, 5);  // the loaded bundle answers at once
  EXPECT_TRUE(Shows("chara_10_5"));
  loader->Load("chara_11_4");  // "chara_1_" is not in chara_11_4
  ASSERT_TRUE(StepUntil([&] { return Shows("chara_11_4"); }));
  // chara_10 was asked for two sprites but fetched once, since the second came from the bundle
  // already in memory.
  EXPECT_EQ(Downloads("chara_10"), 1);
  EXPECT_EQ(Downloads("chara_11"), 1);
}

TEST_F(PetSpriteTest, ABundleInMemoryOfAnOlderVersionIsFetchedAgain) {
  Serve("chara_10", {"chara_10_4", "chara_10_5"});
  auto loader = MakeLoader();
  loader->Load("chara_10_4");
  ASSERT_TRUE(StepUntil([&] { return Shows("chara_10_4"); }));
  // Asking for one version more makes the copy in memory too old, so the old sprite must not
  // appear and a second download follows.
  Loader newer(server_.Url(kFolder), CatManager::AssetBundleVersion + 1, renderer);
  newer.Load(10, "_5", "");
  EXPECT_FALSE(Shows("chara_10_5")) << "not from the older bundle";
  ASSERT_TRUE(StepUntil([&] { return Shows("chara_10_5"); }));
  EXPECT_EQ(Downloads("chara_10"), 2);
  // The version check accepts an equal or newer copy, so the older loader is answered at once,
  // with no frame stepped in between.
  loader->Load(10, "_4", "");  // the newer one in memory serves the older ask
  EXPECT_TRUE(Shows("chara_10_4"));
  EXPECT_EQ(loader->SpriteName, "chara_10_4");
}

TEST_F(PetSpriteTest, AMissingBundleOrSpriteShowsTheEmptySprite) {
  Serve("chara_10", {"chara_10_4"});
  auto loader = MakeLoader();
  loader->Load("chara_12_4");  // no such bundle
  ASSERT_TRUE(StepUntil([&] { return Shows(Loader::EmptySprite); }));
  // Cleared because the empty sprite from the first failure would satisfy the next wait
  // immediately.
  renderer->sprite = nullptr;
  loader->Load("chara_10_9");  // the bundle lacks it
  ASSERT_TRUE(StepUntil([&] { return Shows(Loader::EmptySprite); }));
}

TEST_F(PetSpriteTest, AnAnswerShowsTheNewestNameAskedFor) {
  Serve("chara_10", {"chara_10_4"});
  Serve("chara_11", {"chara_11_4"});
  auto loader = MakeLoader();
  loader->Load("chara_10_4");
  loader->Load("chara_11_4");  // the kind changed before chara_10 answered
  // Both requests must have reached the server first. The further frames below then give a late
  // chara_10 answer the chance to replace the newer sprite.
  ASSERT_TRUE(StepUntil([&] { return Downloads("chara_10") == 1 && Downloads("chara_11") == 1; }));
  ASSERT_TRUE(StepUntil([&] { return Shows("chara_11_4"); }));
  Step(5);
  EXPECT_TRUE(Shows("chara_11_4"));
  // The older kind's bundle answering last leaves the newer sprite: here
  // chara_10 is asked again after chara_11 is loaded, and answers at once.
  renderer->sprite = nullptr;
  auto again = MakeLoader();
  again->Load("chara_11_4");
  EXPECT_TRUE(Shows("chara_11_4"));
  again->SpriteName = "chara_11_4";
  // Delivers the older bundle's answer by hand. The handler has to go by SpriteName, which is not
  // in this bundle, and leave the sprite already shown alone.
  again->OnSuccess(QV::AssetBundle::AssetBundleLoaderManager::GetAssetBundleLoaderFromCache(
                       server_.Url(kFolder) + "chara_10")
                       .get());
  EXPECT_TRUE(Shows("chara_11_4"));
}

TEST_F(PetSpriteTest, APetShowsItsCurrentFrameThroughItsLoader) {
  CatManager* pet = MakePet();
  pet->ChangeMotion(CatManager::MotionType::Stroke);
  // The Stroke motion begins with picture 4, while the interface's name for a kind uses picture 1,
  // as in chara_12_1.
  EXPECT_EQ(pet->SpriteName(), "chara_1_4");
  EXPECT_EQ(pet->catSprite->spriteName(), "Sprite/Animal/chara_1/chara_1_4");
  EXPECT_EQ(CatManager::GetImageNameNGUI(12), "chara_12_1");
}

// ---- info window

class PetInfo {
 public:
  // Gives the window the widgets it writes to. Each label sits on its own child object, because
  // the window hides the love label by switching its object off, and a shared object would take
  // the other texts with it.
  explicit PetInfo(engine::GameObject* root) {
    window = root->AddComponent<CatInfoWindow>();
    window->catStatusWindow = root->AddComponent<MessageWindow>();
    auto label = [&](const char* name) {
      auto* go = engine::GameObject::Create(name);
      go->transform().SetParent(&root->transform());
      return go->AddComponent<engine::ui::Label>();
    };
    window->catNameLabel = label("Name");
    window->strokeNumLabel = label("Strokes");
    window->loveMaxLabel = label("LoveMax");
    window->titleLabel = label("Title");
    auto* bar = engine::GameObject::Create("LoveBar");
    bar->transform().SetParent(&root->transform());
    window->loveBarSprite = bar->AddComponent<engine::ui::SpriteWidget>();
    window->catSprite = bar->AddComponent<engine::ui::SpriteWidget>();
  }
  CatInfoWindow* window;
};

// Love fills the bar as a share of 100 and is held between 0 and 1: 40 gives 0.4, 150 gives 1 and
// -5 gives 0. Negative strokes read as "0", and the label for full love appears from 100 on.
TEST_F(PetSpriteTest, TheInfoWindowShowsStrokesAndLoveClamped) {
  struct Case {
    int strokes, love;
    std::string strokeText;
    float fill;
    bool loveMax;
  };
  const Case cases[] = {{12, 150, "12", 1, true},
                        {0, -5, "0", 0, false},
                        {-3, 40, "0", 0.4f, false},
                        {1, 100, "1", 1, true}};
  // Raised before each row is made, so the cases use kinds 21 to 24 and no case reads a row stored
  // by another.
  int kind = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.love);
    Tbl_User_Item& r = Row(++kind, 0);
    r.state01 = c.strokes;
    r.state06 = c.love;
    r.name = "Mochi";
    Store(r);
    PetInfo info(engine::GameObject::Create("Info"));
    info.window->Open(kind, 0);
    EXPECT_EQ(info.window->strokeNumLabel->text(), c.strokeText);
    EXPECT_FLOAT_EQ(info.window->loveBarSprite->fillAmount, c.fill);
    EXPECT_EQ(info.window->loveMaxLabel->gameObject()->activeSelf(), c.loveMax);
    EXPECT_EQ(info.window->catNameLabel->text(), "Mochi");
    EXPECT_EQ(info.window->catSprite->spriteName(), "chara_" + std::to_string(kind) + "_1");
  }
}

TEST_F(PetSpriteTest, TheInfoWindowRefreshesOnceASecondWhileOpen) {
  Tbl_User_Item& r = Row(30, 1);
  r.state01 = 2;
  Store(r);
  PetInfo info(engine::GameObject::Create("Info"));
  info.window->Open(30, 1);
  Step();
  // Changes the stored strokes of kind 30, identity 1, from 2 to 9 behind the open window, which
  // can notice only by reading the record again.
  access->UpdateDataState(ORMAccess::CategoryType::Cat, 30, 1, 1, 9);
  // 0.9 s stays short of the one-second refresh, and 0.2 s more passes it. Both checks are needed
  // to show that the window neither reads every frame nor stops reading.
  StepSeconds(0.9f);
  EXPECT_EQ(info.window->strokeNumLabel->text(), "2");
  StepSeconds(0.2f);
  EXPECT_EQ(info.window->strokeNumLabel->text(), "9");
  // A missing row leaves the texts as they were.
  info.window->Open(31, 0);
  EXPECT_EQ(info.window->strokeNumLabel->text(), "9");
}

// ---- icon

TEST_F(PetSpriteTest, TheSkillCoolDownReadsAsHoursMinutesSeconds) {
  for (auto [t, text] : {std::pair{3725.0f, "01:02:05"},
                         {59.9f, "00:00:59"},
                         {0.0f, ""},
                         {-4.0f, ""},
                         {3600.0f * 61, "01:00:00"}}) {
    EXPECT_EQ(CatIcon::RestTimeText(t), text) << t;
  }
}

TEST_F(PetSpriteTest, IconTapsPairMoveOrRefuseByTheRowsState) {
  std::vector<std::string> notices;
  // places stands for the two seats of a pair: adding takes one and removing returns it, so its
  // value tells how many pets are paired.
  int moves = 0, places = 2;
  bool pairing = false;
  // The hooks replace the real windows and hold references to the locals above, so they are usable
  // only while this test runs.
  auto& links = pet_window_links::Hooks();
  links.openNotice = [&](const std::string& text, bool) { notices.push_back(text); };
  // The comma counts the call and then returns true, which reports the move as done.
  links.changeCatAtlas = [&](int, int, float) { return ++moves, true; };
  links.pairingMode = [&] { return pairing; };
  links.pairingPlaceFree = [&] { return places > 0; };
  links.addPairing = [&](CatIcon*) { --places; };
  links.removePairing = [&](CatIcon*) { ++places; };

  auto icon = [&](int useFlag, float scale) {
    auto* go = engine::GameObject::Create("Icon");
    auto* i = go->AddComponent<CatIcon>();
    CatManager* pet = MakePet();
    pet->Scale(scale);
    i->catManager = pet;
    i->useFlag = useFlag;
    auto* heart = engine::GameObject::Create("Heart");
    heart->transform().SetParent(&go->transform());
    i->heartSprite = heart->AddComponent<engine::ui::SpriteWidget>();
    heart->SetActive(false);
    return i;
  };
  CatIcon* home = icon(0, 1);
  home->SelectCat();
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(manager->updateUserOuchiInfo);
  // Both flags refuse the move: the count of moves stays at 1 and each tap opens a notice instead.
  for (int flag : {-3, -4}) icon(flag, 1)->SelectCat();
  EXPECT_EQ(moves, 1);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0], LocalizationCustom::Get("311", LocalizationCustom::LocalizeType::Normal));

  pairing = true;
  // Emptied so that the count further down covers pairing alone.
  notices.clear();
  icon(0, CatManager::BabyScale)->SelectCat();  // a baby cannot pair
  EXPECT_EQ(places, 2);
  // The free places go from 2 to 1 to 0 with two adults, the third is refused with a notice, and
  // tapping the first again brings them back to 1.
  CatIcon* a = icon(0, 1);
  a->SelectCat();
  icon(0, 1)->SelectCat();
  EXPECT_EQ(places, 0);
  icon(0, 1)->SelectCat();  // a third
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], LocalizationCustom::Get("310", LocalizationCustom::LocalizeType::Normal));
  a->SelectCat();  // tapped again: out of the pair
  EXPECT_EQ(places, 1);
  EXPECT_FALSE(a->heartSprite->gameObject()->activeSelf());
}

TEST_F(PetSpriteTest, ALockedIconTellsHowItsKindIsFound) {
  std::vector<std::pair<std::string, bool>> notices;
  pet_window_links::Hooks().openNotice = [&](const std::string& text, bool buy) {
    notices.emplace_back(text, buy);
  };
  Mst_Cat byStars, sold;
  byStars.id = byStars.image_id = 41;
  byStars.stage_no = 12;
  byStars.description = "cat_desc_41";
  sold.id = sold.image_id = 42;
  sold.stage_no = -2;
  // Replaces the whole master list, so kind 43 is certain to have no row.
  owner->mst_catList = {byStars, sold};
  for (int kind : {41, 42, 43}) {
    auto* go = engine::GameObject::Create("Icon");
    auto* icon = go->AddComponent<CatIcon>();
    CatManager* pet = MakePet();
    pet->catNo = kind;
    icon->catManager = pet;
    auto* lock = engine::GameObject::Create("Lock");
    lock->transform().SetParent(&go->transform());
    // The lock's object is left active, unlike the heart above, so the tap is answered with the
    // way to find the kind.
    icon->lockSprite = lock->AddComponent<engine::ui::SpriteWidget>();
    icon->SelectCat();
  }
  ASSERT_EQ(notices.size(), 2u);  // kind 43 has no master row: nothing
  // A positive stage number shows the kind's own description without a buy button. Kind 42, with
  // -2, gets a fixed text from the button table and the button as well.
  EXPECT_EQ(notices[0].first,
            LocalizationCustom::Get("cat_desc_41", LocalizationCustom::LocalizeType::Normal));
  EXPECT_FALSE(notices[0].second);
  EXPECT_EQ(notices[1].first,
            LocalizationCustom::Get("604", LocalizationCustom::LocalizeType::Button));
  EXPECT_TRUE(notices[1].second);  // with the list's buy button
}

}  // namespace
