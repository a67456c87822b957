#pragma once
// One placed object of the town: a kitchen, a table (planters too), an
// obstacle, a decoration (a growing seed too) or a shop building; the
// house's furniture uses the same component. It binds its owned row, its
// master row, its running timer and a table's guest order, shows the
// progress meter while it holds the meter focus, the "ready" flag, a seed's
// growth phases and an obstacle's locked tint, and writes its position and
// mirror state.
//
//   f->SetSprite(cat, id);  f->InitVisit();  f->SetUseItem(false);
//   f->UpdatePositionFromDatabase();  f->InitMeter();  f->InitSpriteRenderer();

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "state/orm_access.h"
#include "state/orm_access_mst.h"
#include "state/save_data.h"
#include "town/stationary_move.h"

class FurnitureAnimation;
class DecorationSeedAnimation;

// A picture's name of a prefix and a number, built again only when either
// changes, so that a per-frame check of it allocates nothing.
class NumberedName {
 public:
  const std::string& Of(std::string_view prefix, int number) {
    if (number != number_ || prefix != prefix_ || name_.empty()) {
      prefix_ = prefix;
      number_ = number;
      name_ = prefix_ + std::to_string(number);
    }
    return name_;
  }

 private:
  std::string prefix_, name_;
  int number_ = 0;
};

class FurnitureManager : public engine::Behaviour {
 public:
  using Category = ORMAccess::CategoryType;
  using BuildingCategory = ORMAccessMst::BuildingCategory;

  static constexpr const char* BuildingSpritePath = "Sprite/Building/";
  static constexpr const char* AnimationSpritePath = "Sprite/Animation/";
  static constexpr const char* FlagSpritePath = "Sprite/Flag/";
  static constexpr const char* SeedPrefab = "Animation/Building_Seed";
  static constexpr float deleteSeedTime = 0.7f;
  static constexpr float eventTime = 5;

  // Physics layers of the object's body.
  enum class Layer : int { Building = 11, BuildingAnimal = 12, Animal = 13, BuildingPileUp = 16 };
  // Held buildings touch other buildings, never pets nor widgets.
  static void SetLayerCollisions();

  // The object whose meter is shown, or none.
  static engine::Ref<FurnitureManager>& touchEventDownFurniture();

  // ---- scene data and template parts
  engine::Ref<StationaryMove> stationaryMove;
  engine::Ref<FurnitureAnimation> furnitureAnimation;
  engine::Ref<engine::BoxCollider> boxCollider, flagBoxCollider;
  Category itemType = Category::Max;
  bool seedFlag = false;
  engine::Ref<DecorationSeedAnimation> decorationSeedAnimation;
  int itemNo = 1;
  int identityNo = 0;
  std::optional<Tbl_User_Item> useItem;
  engine::Vector2 sizeOffset;
  bool visitMode = false;
  engine::Ref<engine::GameObject> animationParent;
  engine::Ref<engine::SpriteRenderer> spriteRenderer, flagSpriteRenderer;
  engine::Ref<engine::GameObject> _fortuneTellingObject;
  BuildingCategory buildingCategory = BuildingCategory::none;
  bool notChangeSprite = false;
  bool completedAnime = false;
  std::shared_ptr<SaveData::BuildingItem> buildingItem;
  engine::Ref<engine::GameObject> sendMeterObject, meterObject, coolTimeObject, tutorialFinger;
  // The meter hangs in the town's space, over its building: its fill is
  // the front bar's x scale.
  engine::Ref<engine::SpriteRenderer> meterFrontSprite;
  float meterFill = 1;  // the front bar's x scale when full
  engine::Ref<engine::TextRenderer> timeLabel;
  engine::Ref<engine::SpriteRenderer> meterIconSprite;
  int shownRest_ = -1;  // the seconds the time label shows
  NumberedName iconName_, flagName_, needFlagName_;
  std::optional<Mst_Building> mstBuilding;
  engine::Vector3 defaultMeterPos;
  bool meter = false;
  float size1 = 1, size2 = 1;
  float eventCount = 0;
  bool oldDeleteMeter = false;
  engine::Ref<engine::Camera> myCamera, targetCamera;
  std::string prevExtension;
  bool isReleaseFloor = false;
  bool isDelete = false;
  int harvestCoin = 0;
  std::array<int, 2> RemoveRewardCoin{1000, 1500};
  engine::Ref<engine::SpriteRenderer> needFlagSprite;
  engine::Ref<engine::GameObject> needFlagObject;
  bool creatingRestaurant = false;
  float eatChangeCount = 0;
  int eatSpriteIdx = 0;
  bool initializeFood = true;
  std::string lastAnimState;
  int restaurantStokeCount = 0;
  float restaurantStokeAnimCount = 0;
  // A table's restaurant states ("Cool", "Wait", "Eat", "Angry", "Finish").
  engine::Ref<engine::Animator> restaurantAnimator;
  static constexpr int restaurantAngryCount = 3;
  static constexpr float restaurantSmileTime = 1.5f;
  static constexpr float restaurantAngryTime = 3.0f;
  static constexpr int strokeAngrySprite = 20;
  static constexpr int waitSprite = 1;
  static constexpr std::array<int, 2> eatSprites{8, 9};
  static constexpr std::array<int, 2> strokeSmileSprites{25, 26};
  static constexpr float eatChangeTime = 0.25f;
  static constexpr int finishSprite = 14;
  int phaseOld = 0;
  float deleteSeedCount = 0;

  int floorId() const { return floorId_; }
  void set_floorId(int id) { floorId_ = id; }
  const std::shared_ptr<SaveData::RestaurantOrder>& restaurantOrder() const { return order_; }
  void set_restaurantOrder(std::shared_ptr<SaveData::RestaurantOrder> o) { order_ = std::move(o); }
  void SetRestaurantOrder(std::shared_ptr<SaveData::RestaurantOrder> o);

  // ---- set-up, in this order
  void SetSprite(BuildingCategory category, int number);
  void InitVisit();
  void SetMstBuilding();
  void SetUseItem(bool registerTimer, const Tbl_User_Item* visitedRow = nullptr,
                  std::shared_ptr<SaveData::BuildingItem> visitedTimer = nullptr);
  void UpdatePositionFromDatabase();
  void InitMeter();
  void InitSpriteRenderer();
  // The house's bed calls it at start; nothing here.
  virtual void Init() {}

  // ---- the row
  void UpdatePositionDatabase();
  void UpdateReverce();
  void UpdateReverce(float scaleX);
  void SaveReverce();
  void UpdateUseFlag(int useFlag);
  void UpdateOrInsertDataItem(int useFlag);

  // ---- names
  static std::string GetBuildingSpriteName(BuildingCategory category, int number,
                                           bool spriteRendererFlag, bool animationFlag);
  static std::string GetBuildingSpriteName(const Mst_Building* row, bool spriteRendererFlag);
  std::string GetSpriteName(bool spriteRendererFlag) const;
  static std::string GetSpriteRendererPrefabName(BuildingCategory category, int number);
  std::string GetSpriteRendererPrefabName() const;

  // Where flying icons start: the object seen by myCamera, in targetCamera's world.
  engine::Vector3 GetWorldPosFromTargetCamera() const;
  // The floor whose rhombus strictly holds the local point, 0 when none.
  static int FindFloorId(engine::Vector3 local);

  // ---- frame parts
  void UpdateMeter();
  void DeleteMeterObject();
  void UpdateMeterValue(float rest, float max, bool cooling);
  void SetFlagSprite();
  void UpdateDecorationSeed();
  void UpdateObstacle();
  // A table's visitor, dish and need flag by its order (town/furniture_restaurant.cpp).
  void UpdateRestaurant();
  // A touch while the visitor eats: smiles, every third an angry pause.
  void StrokeRestaurant();
  // The first dish shows at once.
  void StartEat();
  // Animation event: the meter may show again.
  void AnimationEnd() { completedAnime = false; }
  // The meter object goes with the building.
  void DestroyMeter();

  // ---- taps, harvests and removal
  // Touch down: the meter focus, unless consumed or blocked by the tutorial.
  void TouchEventDown();
  virtual void FurnitureTap();
  // True while the town tutorial keeps touches off this building.
  bool CheckTutorial() const;
  // The building's own sound, unless it is already playing.
  void PlaySound() const;
  // Starts or resumes cooking with the timer's pet.
  void StratCooking();
  // A grown seed turns into its decoration, growing in over 0.7 s.
  void FinishSeed();
  void UpdateDeleteSeed();
  void Shortening();
  int GetShorteningValue() const;
  void SuccessShortening();
  void DeleteObstacle();
  void DeleteObstacleObject();
  void HarvestCoin();
  void ForceBoxWork();
  void EatCityFood();
  // Where a cook stands after a harvest: 160 from the kitchen toward its
  // floor's centre, or along (2, -1) without a floor or at the centre.
  static engine::Vector3 CookReturnPosition(engine::Vector3 kitchen,
                                            const engine::Vector3* floorCentre);

  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  bool Selecting() const;
  void HarvestKitchen();
  void TapTable();
  bool growingIn_ = false;
  // The animation object's copy, hung under animationParent and sorted.
  void HangAnimation(engine::GameObject* copy, FurnitureAnimation* anim);
  // A copy of a resource object, shown, or none.
  static engine::GameObject* CopyResource(const std::string& path);
  int floorId_ = 0;
  std::shared_ptr<SaveData::RestaurantOrder> order_;
};

// The house's 32 decoration slots, one per decoration id 1 .. 32, each
// shown when its row is placed; in the older house visit, the visited
// house's decorations.
class DecorationManager : public engine::Behaviour {
 public:
  static constexpr int SlotCount = 32;
  engine::Ref<FurnitureManager> decorationBase;
  std::vector<engine::Ref<FurnitureManager>> decorationList;

  void Start() override;
};
