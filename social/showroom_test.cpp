// The showroom: entering from the server's list, filling a floor, the
// owner window and visit, leaving, the random pets and the period times.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "framework/builtin_resources.h"
#include "framework/resources.h"
#include "platform/prefs.h"
#include "shop/diamond_shop.h"
#include "social/showroom_floor.h"
#include "social/showroom_furniture_manager.h"
#include "social/showroom_manager.h"
#include "social/social_fixture.h"
#include "social/visit_header.h"

namespace {
using Dto = ShowroomManager::UserShowroomDto;

// Extends SocialTest with a Showroom scene that only counts its loads, a small master list and the
// two templates the floor copies from. Pets are not drawn: the hook notes each one in pets, in the
// order shown.
class ShowroomTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    engine::Scenes::Register("Showroom", [this] { ++showroomLoads; });
    Mst_Building plain, wide, floorCover, fence;
    // Item 12 is 1 by 1 and so has no offset, which keeps expected places easy to read; item 13 is
    // 2 by 1 and adds 19.75 and 10. Items 20 and 21 are there for the interior: category 2 covers
    // the floor, category 3 the fences.
    plain.id = 12, plain.category = 1, plain.size1 = 1, plain.size2 = 1;
    wide.id = 13, wide.category = 2, wide.size1 = 2, wide.size2 = 1;
    floorCover.id = 20, floorCover.category = 2;
    fence.id = 21, fence.category = 3;
    owner->buildingList = {plain, wide, floorCover, fence};
    for (int id : {12, 13})
      BuiltinResources::RegisterTemplate("Animation/Building_" + std::to_string(id),
                                         [](engine::GameObject& root) {
                                           engine::GameObject::Create("part", &root.transform())
                                               ->AddComponent<engine::SpriteRenderer>();
                                         });
    // The scene's templates, as the floor builder holds them.
    city = engine::GameObject::Create("City");
    // Both templates hang under City, so City becomes the sorting space of the buildings and the
    // parent of the pets.
    buildingBase = engine::GameObject::Create("BuildingBase", &city->transform());
    buildingBase->AddComponent<ShowroomFurnitureManager>();
    // Hidden from the start, which lets the tests check that filling a floor leaves it hidden.
    buildingBase->SetActive(false);
    catBase = engine::GameObject::Create("CatBase", &city->transform());
    catBase->SetActive(false);
    auto& hooks = social_links::Hooks();
    hooks.showroomBuildingBase = [this] { return buildingBase; };
    hooks.showroomCatBase = [this] { return catBase; };
    // A null name is noted as "(none)" to tell a random pet from an owner with an empty name.
    hooks.showShowroomPet = [this](engine::GameObject& pet, int kind, const std::string* name) {
      pets.push_back({&pet, kind, name ? *name : "(none)"});
    };
  }

  // The default place is away from zero, so a pet left at its template's place would be noticed.
  ShowroomFloor* Floor(engine::Vector3 at = {100, 50, 0}) {
    engine::GameObject* go = engine::GameObject::Create("Floor", &city->transform());
    go->transform().set_localPosition(at);
    auto* floor = go->AddComponent<ShowroomFloor>();
    floor->floorSpriteRenderer = engine::GameObject::Create("Floor", &go->transform())
                                     ->AddComponent<engine::SpriteRenderer>();
    // The floor and both fences begin with real sprites; otherwise a cleared sprite could not be
    // told from one left alone.
    floor->floorSpriteRenderer->sprite = std::make_shared<engine::Sprite>();
    for (int i = 0; i < 2; ++i) {
      auto* fence = engine::GameObject::Create("Fence", &go->transform())
                        ->AddComponent<engine::SpriteRenderer>();
      fence->sprite = std::make_shared<engine::Sprite>();
      floor->fenceSpriteRenderers.emplace_back(fence);
    }
    return floor;
  }
  std::vector<ShowroomFurnitureManager*> Buildings(ShowroomFloor* floor) {
    std::vector<ShowroomFurnitureManager*> out;
    // Passing true also finds inactive buildings, and copies already marked for destruction may
    // still be among them.
    for (auto* b : floor->GetComponentsInChildren<ShowroomFurnitureManager>(true)) out.push_back(b);
    return out;
  }
  // Another player with one kitchen (id 1) on town floor 2 and a pet icon.
  std::string Neighbour(const std::string& name) {
    const std::string device = Register(name);
    // Gives the new account a floor the server can list, since the showroom shows other players'
    // floors.
    game.game().Handle({"POST", "/user/updateJoinStatus",
                        "device_id=" + device + "&kitchen=1_1_0_-474_-240_0_0_0_0_0"});
    return device;
  }
  // Counts the requests the server received for one path, including those it answered with an
  // error.
  size_t Sent(const std::string& path) { return game.server().RequestsTo(path).size(); }

  struct Pet {
    // Not owned: the pointer holds only while the pet's scene objects live.
    engine::GameObject* object;
    int kind;
    std::string name;
  };
  std::vector<Pet> pets;
  engine::GameObject *city = nullptr, *buildingBase = nullptr, *catBase = nullptr;
  int showroomLoads = 0;
};

TEST_F(ShowroomTest, EnteringLoadsTheListThenTheSceneAndLogsTheVisit) {
  Neighbour("Mina");
  ShowroomManager::VisitShowroom();
  // The second call comes while the flag is still set, so it must return before making a request;
  // the count of one further down proves it.
  ShowroomManager::VisitShowroom();  // ignored while the first runs
  EXPECT_TRUE(ShowroomManager::ShowroomOperation());
  // The flag is cleared at the start of the callback, which makes it the signal that the reply has
  // arrived.
  StepUntil([] { return !ShowroomManager::ShowroomOperation(); });
  // Gives the scene load and the log request time to finish before they are counted.
  Settle(3);
  EXPECT_EQ(Sent("/Showroom/GetShowroomData"), 1u);
  EXPECT_EQ(showroomLoads, 1);
  EXPECT_TRUE(ShowroomManager::ShowroomMode());
  const auto& json = ShowroomManager::ShowroomJson();
  // Asserted, not just expected, because the lines below read through both the pointer and the
  // optional list.
  ASSERT_TRUE(json && json->userShowroom);
  ASSERT_EQ(json->userShowroom->size(), 1u);
  const Dto& mina = *json->userShowroom->front();
  EXPECT_EQ(mina.userName, "Mina");
  EXPECT_EQ(mina.floorId, 2);
  // The kitchen was sent at (-474, -240) and comes back at (-474, -280), which is exactly the
  // origin of floor 2 in the showroom's table.
  EXPECT_EQ(mina.building, "1_-474_-280_0");  // town floor 2's centre, at the showroom's place
  const auto logs = game.server().RequestsTo("/history/insertUserItems");
  // The log is sent only from the success callback, after the list has been accepted. Its category
  // arrives as 97, and the item id as the 0 passed there.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(Form(logs.front(), "item_category"), "97");
  EXPECT_EQ(Form(logs.front(), "item_id"), "0");
}

TEST_F(ShowroomTest, AFailureOrAReplyWithoutAListLeavesThePlayerInTown) {
  // The empty string stands for a 500 status and ends in the failure callback. The second body is
  // a good reply that lacks userShowroom and is turned away inside the success callback.
  for (const char* body : {"", "{\"status\":true}"}) {
    SCOPED_TRACE(body);
    if (*body)
      game.server().ReplyJson("/Showroom/GetShowroomData", body);
    else
      game.server().ReplyStatus("/Showroom/GetShowroomData", 500);
    ShowroomManager::VisitShowroom();
    // Both ways out must clear the flag, or this wait would not end and the second round could not
    // start.
    StepUntil([] { return !ShowroomManager::ShowroomOperation(); });
    Settle(3);
    EXPECT_EQ(showroomLoads, 0);
    EXPECT_FALSE(ShowroomManager::ShowroomMode());
    // Nothing is logged, because the log follows the scene load in the same callback.
    EXPECT_EQ(Sent("/history/insertUserItems"), 0u);
  }
}

TEST_F(ShowroomTest, AnEntryIsPlacedFromItsFloorOriginMirroredWithTheOwnersPet) {
  ShowroomFloor* floor = Floor();
  Dto dto;
  // Icon 0 lies below the lowest kind, so the pet must be shown as kind 1.
  dto.userId = 5, dto.userName = "Mina", dto.iconId = 0, dto.floorId = 2;
  dto.building = "12_500_-300_1";
  floor->Initialize(dto);
  const auto buildings = Buildings(floor);
  ASSERT_EQ(buildings.size(), 1u);
  const engine::Vector3 p = buildings[0]->transform().localPosition();
  // 500 less the origin's -474 is 974, and -300 less -280 is -20. A 1 by 1 building adds no offset
  // of its own.
  EXPECT_FLOAT_EQ(p.x, 974);
  EXPECT_FLOAT_EQ(p.y, -20);
  // The r of 1 at the end of the entry mirrors the building.
  EXPECT_FLOAT_EQ(buildings[0]->transform().localScale().x, -1);
  EXPECT_FALSE(buildingBase->activeSelf()) << "the template is hidden again";
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_EQ(pets[0].kind, 1) << "icon 0 counts as 1";
  EXPECT_EQ(pets[0].name, "Mina");
  // The pet stands beside its template under City and is not a child of the floor.
  EXPECT_EQ(pets[0].object->transform().parent(), &city->transform());
  const engine::Vector3 at = pets[0].object->transform().position();
  // World positions are compared, since pet and floor need not share a parent.
  const engine::Vector3 want = floor->transform().position();
  EXPECT_FLOAT_EQ(at.x, want.x);
  EXPECT_FLOAT_EQ(at.y, want.y);
  EXPECT_FALSE(catBase->activeSelf());
}

TEST_F(ShowroomTest, EveryListIsPlacedAndBadEntriesAreDropped) {
  ShowroomFloor* floor = Floor();
  Dto dto;
  dto.floorId = 1, dto.iconId = 7;
  // Floor 1 has its origin at zero, so each entry's numbers are also its place on the floor,
  // before the size offset.
  dto.building = "12_0_0_0,13_10_20";       // the second has three parts
  dto.decoration = "99_0_0_0,12_x_40_0_9";  // no master 99; "x" reads 0
  dto.maker = "13_-80_0_0";
  dto.goods = "12_5_5_0";
  floor->Initialize(dto);
  std::vector<std::pair<int, int>> at;
  for (auto* b : Buildings(floor)) {
    // The copy for item 99 was refused and is being destroyed, but may still be found here; it has
    // no master row.
    if (!b->mstBuilding) continue;
    at.push_back({b->mstBuilding->id, int(b->transform().localPosition().y)});
  }
  // The order follows Initialize: building, decoration, maker, goods. Item 13 stands at y 10
  // because its 2 by 1 size adds 40 * 0.25; the entry "12_x_40_0_9" stays at 40 and its fifth part
  // is ignored.
  const std::vector<std::pair<int, int>> want = {{12, 0}, {12, 40}, {13, 10}, {12, 5}};
  EXPECT_EQ(at, want);
  EXPECT_EQ(pets.at(0).kind, 7);
}

TEST_F(ShowroomTest, ABuildingWhoseCachedTemplateIsGoneIsLoadedAfresh) {
  const std::string path = "Animation/Building_12";
  engine::GameObject* stale = engine::GameObject::Create("Building_12");
  Resources::Cache[path] = stale;
  // The cache now holds an entry whose object is dead, as after a scene change. SetInfo has to
  // drop that entry and load once more to get a building.
  engine::DestroyImmediate(stale);
  ShowroomFloor* floor = Floor();
  Dto dto;
  dto.floorId = 1, dto.building = "12_0_0_0";
  floor->Initialize(dto);
  const auto buildings = Buildings(floor);
  ASSERT_EQ(buildings.size(), 1u);
  EXPECT_TRUE(buildings[0]->buildingObject);
  // The cache is static, so the entry is removed to keep it out of later tests.
  Resources::Cache.erase(path);
}

TEST_F(ShowroomTest, AFloorWithoutAnOriginStaysEmpty) {
  ShowroomFloor* floor = Floor();
  Dto dto;
  // Floor 7 is a gap in the table of origins. Item 21 would change the fences if the interior were
  // still applied.
  dto.floorId = 7, dto.building = "12_0_0_0", dto.interior = "21";
  floor->Initialize(dto);
  EXPECT_TRUE(Buildings(floor).empty());
  EXPECT_TRUE(pets.empty());
  EXPECT_TRUE(floor->fenceSpriteRenderers[0]->sprite);
  // The record is kept all the same, which is what a tap on the empty floor relies on.
  ASSERT_TRUE(floor->userShowroomDto);
}

TEST_F(ShowroomTest, TheInteriorDressesTheFloorAndTheFences) {
  struct Case {
    const char* interior;
    bool floorKept, fencesKept;
  };
  // An empty text touches nothing. Item 20 covers the floor and, naming no fence, clears the
  // fences. In "99,12" one item is unknown and the other is of category 1, so the floor stays but
  // the fences are cleared. Item 21 changes only the fences.
  for (Case c : {Case{"", true, true}, Case{"20_0_0_0", false, false}, Case{"99,12", true, false},
                 Case{"21_0_0_0", true, false}}) {
    SCOPED_TRACE(c.interior);
    ShowroomFloor* floor = Floor();
    // Holding the old sprites keeps them alive, so a new sprite can never turn up at the same
    // address and pass for the old one.
    const std::shared_ptr<engine::Sprite> floorSprite = floor->floorSpriteRenderer->sprite;
    std::vector<std::shared_ptr<engine::Sprite>> fenceSprites;
    for (const auto& fence : floor->fenceSpriteRenderers) fenceSprites.push_back(fence->sprite);
    Dto dto;
    dto.floorId = 1, dto.interior = c.interior;
    floor->Initialize(dto);
    // No interior pictures are shipped here: an applied entry leaves none.
    EXPECT_EQ(floor->floorSpriteRenderer->sprite == floorSprite, c.floorKept);
    for (size_t i = 0; i < fenceSprites.size(); ++i)
      EXPECT_EQ(floor->fenceSpriteRenderers[i]->sprite == fenceSprites[i], c.fencesKept);
  }
}

TEST_F(ShowroomTest, TheOwnerWindowOffersAVisitOnlyToARealUserAndTheVisitReturnsHere) {
  engine::GameObject* go = engine::GameObject::Create("ShowroomManager");
  auto* manager = go->AddComponent<ShowroomManager>();
  manager->userInfoWindow = engine::GameObject::Create("W")->AddComponent<MessageWindow>();
  manager->userIconSprite =
      engine::GameObject::Create("I")->AddComponent<engine::ui::SpriteWidget>();
  manager->userNameLabel = engine::GameObject::Create("N")->AddComponent<engine::ui::Label>();
  manager->visitButton = engine::GameObject::Create("V");
  ShowroomFloor* floor = Floor();
  floor->showroomManager = manager;
  // The floor has a manager but no record yet, so the tap must not reach SetUserInfo.
  floor->TapFloor();  // no record yet
  EXPECT_FALSE(manager->currentUserShowroomDto);

  Dto dto;
  // Floor 99 has no origin, which does not matter here: the tap needs only the stored record.
  dto.floorId = 99, dto.userId = 0, dto.iconId = 1;
  floor->Initialize(dto);
  floor->TapFloor();
  // User 0 cannot be visited, yet the window itself opens, as the check of openFlag shows.
  EXPECT_FALSE(manager->visitButton->activeSelf());
  EXPECT_EQ(manager->userIconSprite->spriteName(), "chara_1_1");
  // The empty name is replaced by a placeholder; either language is accepted, as the test sets
  // none.
  EXPECT_TRUE(manager->userNameLabel->text() == "ななし" ||
              manager->userNameLabel->text() == "No Name");
  EXPECT_TRUE(manager->userInfoWindow->openFlag());

  const std::string mina = Neighbour("Mina");
  dto.userId = game.AccountOf(mina)->user_id, dto.userName = "Mina", dto.iconId = 9;
  // Replaces the record on the same floor, so the next tap must show the new owner and bring the
  // button back.
  floor->Initialize(dto);
  floor->TapFloor();
  EXPECT_TRUE(manager->visitButton->activeSelf());
  EXPECT_EQ(manager->userIconSprite->spriteName(), "chara_9_1");
  EXPECT_EQ(manager->userNameLabel->text(), "Mina");
  // Set by hand, because this test never went through VisitShowroom; the way back depends on it.
  ShowroomManager::ShowroomMode() = true;
  manager->Visit();
  StepUntil([] { return PostManager::VisitMode(); });
  EXPECT_EQ(Sent("/Friend/GetCityData"), 1u);

  VisitHeader header;
  header.ReturnMyHome();
  Settle(3);
  // The only showroom load of this test is the one made by the return.
  EXPECT_EQ(showroomLoads, 1) << "the visit returns to the showroom";
  EXPECT_TRUE(ShowroomManager::ShowroomMode());
  // Taken as a starting value, so that only the load made by BackCage is counted.
  const int cage = cageLoads;
  // The return loaded the showroom again, which freed the first manager: the
  // new scene's own one goes back.
  engine::GameObject::Create("ShowroomManager")->AddComponent<ShowroomManager>()->BackCage();
  Settle(3);
  EXPECT_EQ(cageLoads, cage + 1);
  EXPECT_FALSE(ShowroomManager::ShowroomMode());
}

TEST_F(ShowroomTest, RandomPetsGetDistinctKindsUpToThirty) {
  // Asking for as many pets as there are kinds must use up every kind. Once sorted, the list
  // equals 1 to 30 only if nothing repeats and nothing falls outside the range.
  const std::vector<int> all = ShowroomManager::RandomKinds(30);
  std::vector<int> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> want(30);
  for (int i = 0; i < 30; ++i) want[size_t(i)] = i + 1;
  EXPECT_EQ(sorted, want);
  // Asking for 40 must still come to an end, with 30 kinds.
  EXPECT_EQ(ShowroomManager::RandomKinds(40).size(), 30u) << "more pets than kinds get none";
  EXPECT_TRUE(ShowroomManager::RandomKinds(0).empty());
}

TEST_F(ShowroomTest, TheStartFillsThePetsAndStoresThePeriodStart) {
  engine::Clock::Set(engine::Clock::TicksFromDate({2026, 3, 4, 17, 25, 40}));
  DiamondShop::switches().ShowroomNoticeSpan = 6;
  // With no stored text the time reads as 0, earlier than any period start.
  EXPECT_EQ(ShowroomManager::OldShowroomDatetime(), 0) << "never visited";
  engine::GameObject* go = engine::GameObject::Create("ShowroomManager");
  // Kept inactive while the pets are added, so that Start runs only once the list is complete.
  go->SetActive(false);
  auto* manager = go->AddComponent<ShowroomManager>();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    pet->SetActive(false);
    manager->catManagers.emplace_back(pet);
  }
  int fills = 0;
  // The hook refers to a local variable and must not be called after this test has ended.
  social_links::Hooks().fillShowroomFloors = [&](engine::GameObject*) { ++fills; };
  go->SetActive(true);
  Step();
  EXPECT_EQ(fills, 1);
  ASSERT_EQ(pets.size(), 3u);
  // Three pets need three comparisons, because the kinds are random and only their being different
  // is certain.
  EXPECT_NE(pets[0].kind, pets[1].kind);
  EXPECT_NE(pets[1].kind, pets[2].kind);
  EXPECT_NE(pets[0].kind, pets[2].kind);
  EXPECT_EQ(pets[0].name, "(none)");
  EXPECT_TRUE(manager->catManagers[2]->activeSelf());
  // 17 % 6 is 5, so the hour goes back to 12, and minutes and seconds are dropped.
  EXPECT_EQ(platform::PlayerPrefs::GetString(ShowroomManager::ShowroomDatetimeKey),
            "2026/03/04 12:00:00");
  // Reading the text back proves that the slashes it is written with do not stop it from being
  // parsed.
  EXPECT_EQ(ShowroomManager::OldShowroomDatetime(),
            engine::Clock::TicksFromDate({2026, 3, 4, 12, 0, 0}));
  // The clock is global, so the fixed time is lifted for the tests that follow.
  engine::Clock::UseRealClock();
}

TEST_F(ShowroomTest, ThePeriodStartKeepsTheHourWithoutASpan) {
  engine::Clock::Set(engine::Clock::TicksFromDate({2026, 3, 4, 17, 25, 40}));
  // A span of 0 or less does no rounding of the hour; only 25:40 is cut away, leaving 17:00:00.
  for (int span : {-1, 0}) {
    DiamondShop::switches().ShowroomNoticeSpan = span;
    EXPECT_EQ(ShowroomManager::NowShowroomDatetime(),
              engine::Clock::TicksFromDate({2026, 3, 4, 17, 0, 0}))
        << span;
  }
  // 17 % 4 is 1, so the period began at 16:00.
  DiamondShop::switches().ShowroomNoticeSpan = 4;
  EXPECT_EQ(ShowroomManager::NowShowroomDatetime(),
            engine::Clock::TicksFromDate({2026, 3, 4, 16, 0, 0}));
  // A stored text that is no date falls back to 0, just like a missing one.
  platform::PlayerPrefs::SetString(ShowroomManager::ShowroomDatetimeKey, "yesterday");
  EXPECT_EQ(ShowroomManager::OldShowroomDatetime(), 0) << "unreadable is the earliest";
  engine::Clock::UseRealClock();
}

}  // namespace
