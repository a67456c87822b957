/*
 * Builds the town's object trees in code. BuildBases makes the four placed-building templates,
 * each through Base and the small Child and Picture helpers, and links their managers, touch
 * boxes, flags and meters to one another. RegisterAnimations stores builder functions under
 * resource names; when one runs, BuildAnimation or BuildSeed fills the root it is given with
 * pictures and a FurnitureAnimation. The clips look their target up by the child name "Picture",
 * so that name ties BuildAnimation to Squash. The four templates share one meter container and one
 * move marker.
 */
#include "town/building_templates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "framework/builtin_resources.h"
#include "town/decoration_seed_animation.h"
#include "town/edit_polygon_collider_city.h"
#include "town/furniture_animation.h"
#include "town/furniture_manager.h"
#include "town/obstacle_event.h"

namespace building_templates {

using engine::GameObject;
using engine::Vector3;

namespace {

// The flag's touch box: its touches are the building's.
class FlagTouch : public engine::Behaviour {
 public:
  void Down() { Pass("TouchEventDown"); }
  void Stationary() { Pass("TouchEventStationary"); }
  void Move() { Pass("TouchEventMove"); }
  void Up() { Pass("TouchEventUp"); }
  const engine::MethodTable* GetMethods() const override {
    // Built once, at the first call, on top of Behaviour's own table. The names must stay equal to
    // those Pass sends, as the building is addressed by the same ones.
    static const engine::MethodTable table(
        Behaviour::GetMethods(), {engine::Method("TouchEventDown", &FlagTouch::Down),
                                  engine::Method("TouchEventStationary", &FlagTouch::Stationary),
                                  engine::Method("TouchEventMove", &FlagTouch::Move),
                                  engine::Method("TouchEventUp", &FlagTouch::Up)});
    return &table;
  }

 private:
  // Sends to the direct parent's object, so a flag has to hang right under the building; without a
  // parent the touch is dropped.
  void Pass(const char* name) const {
    if (engine::Transform* p = transform().parent()) p->gameObject()->SendMessage(name);
  }
};

// The position is set after the parent, so `at` is an offset from the parent's place.
GameObject* Child(GameObject* parent, const std::string& name, Vector3 at = {}) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent->transform());
  go->transform().set_localPosition(at);
  return go;
}

// The scale sits on the picture's own child object, so the parent and its other children stay
// unscaled. With an empty sprite name the renderer gets no sprite here, and the caller or later
// code fills it.
engine::SpriteRenderer* Picture(GameObject* parent, const std::string& name,
                                const std::string& sprite, Vector3 at = {}) {
  GameObject* go = Child(parent, name, at);
  go->transform().set_localScale({kPicture, kPicture, 1});
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  if (!sprite.empty()) r->SetSprite(sprite);
  return r;
}

// A clip that moves the picture child by `f(t)` of its own height: a scale.
engine::AnimationClip Squash(const std::string& name, float length, bool loop, float depth) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.loop = loop;
  // Half a sine wave: no change at t = 0, the full depth at length / 2, and back to none at the
  // end, so a looping clip has no jump at its seam. With depth 0.1 the picture is 1.1 times as
  // wide and 0.9 times as high halfway. Depth 0 writes the plain scale, which is how "idle" undoes
  // an earlier squash. A root without a "Picture" child is left alone.
  clip.sample = [length, depth](GameObject& root, float t) {
    engine::Transform* p = root.transform().Find("Picture");
    if (!p) return;
    const float s = depth * std::sin(3.14159265f * t / length);
    p->set_localScale({kPicture * (1 + s), kPicture * (1 - s), 1});
  };
  return clip;
}

// Each building has "idle"; anim_type and category then add states independently, so one row can
// have both "tap" and "removal". "stop" and "tap" play once and name "idle" as the next state,
// while "removal" names none.
std::shared_ptr<engine::AnimatorController> Controller(const Mst_Building& row) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "Building_" + std::to_string(row.id);
  c->AddState("idle", Squash("idle", 1, true, 0));
  if (row.anim_type == 1) {
    c->AddState("run", Squash("run", 0.6f, true, 0.04f));
    c->AddState("finish", Squash("finish", 1.2f, true, 0.02f));
    c->AddState("stop", Squash("stop", 0.3f, false, 0.08f)).next = "idle";
  }
  if (row.anim_type == 3) c->AddState("tap", Squash("tap", 0.3f, false, 0.1f)).next = "idle";
  if (row.category == 3) {
    engine::AnimationClip removal = Squash("removal", 1, false, 0.15f);
    engine::AnimationEvent event;
    // Halfway through the one-second removal clip, when the squash is deepest.
    event.time = 0.5f;
    event.functionName = "Event";  // ObstacleEvent on the same object
    removal.events.push_back(event);
    c->AddState("removal", removal);
  }
  return c;
}

// Fills an empty root for one master row. The pictures are added before CollectSprites is called
// at the end; a new picture belongs above that call. ObstacleEvent is added under the same
// category test that gives the controller its removal event, so keep the two tests alike.
void BuildAnimation(GameObject& root, const Mst_Building& row) {
  Picture(&root, "Picture", "Sprite/Building/building_" + std::to_string(row.id),
          {0, PictureRise(row.size1, row.size2), 0});
  auto* anim = root.AddComponent<FurnitureAnimation>();
  auto* animator = root.AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = Controller(row);
  anim->buildingAnimator = animator;
  if (row.category == 3) root.AddComponent<ObstacleEvent>();
  if (row.category == int(ORMAccessMst::BuildingCategory::table)) {
    // The visitor sits behind the table, the dish on it.
    const float rise = PictureRise(row.size1, row.size2);
    // These renderers start without a sprite. For a 1 by 1 table the rise is 17, so the visitor's
    // centre is at height 47 and both dish pictures are at 27, told apart only by their z.
    anim->hamsterSprite = Picture(&root, "Visitor", "", {0, rise + 30, 0.5f});
    anim->foodSprite = Picture(&root, "Food", "", {0, rise + 10, -0.5f});
    anim->foodFadeSprite = Picture(&root, "FoodFade", "", {0, rise + 10, -0.6f});
  }
  anim->CollectSprites();
}

void BuildSeed(GameObject& root) {
  auto* seed = root.AddComponent<DecorationSeedAnimation>();
  // Four growth looks stand at the same spot and only look 0 starts active. The array order is the
  // order of the phases, and the sprite names count with it from seed_0 to seed_3.
  engine::SpriteRenderer* looks[4];
  for (int i = 0; i < 4; ++i)
    looks[i] = Picture(&root, "Look" + std::to_string(i),
                       "Sprite/Animation/seed_" + std::to_string(i), {0, 15, 0});
  seed->seed = looks[0];
  seed->phase1 = looks[1];
  seed->phase2 = looks[2];
  seed->phase3 = looks[3];
  for (int i = 1; i < 4; ++i) looks[i]->gameObject()->SetActive(false);
  root.AddComponent<FurnitureAnimation>()->CollectSprites();
}

// The meter (or the table's cool-down meter) over a building.
GameObject* Meter(GameObject* parent, const std::string& name, FurnitureManager* f, bool main) {
  // The meter's set-up keeps its place plus its parent's and then adds the
  // building's place as it follows it: the main meter hangs at its height
  // in a holder of its own, so the building's place counts once.
  const Vector3 height{0, 110, 0};
  GameObject* meter =
      main ? Child(Child(parent, name + "Place", height), name) : Child(parent, name, height);
  // The sorting orders stack the meter: back 1000, front 1001, then time and icon at 1002, all
  // above the flags' 900.
  auto* back = Picture(meter, "Back", "Sprite/Building/meter_back");
  back->sortingOrder = 1000;
  auto* front = Picture(meter, "Front", "Sprite/Building/meter_front");
  front->sortingOrder = 1001;
  if (main) {
    f->meterFrontSprite = front;
    // The same value Picture has just used for the front's scale.
    f->meterFill = kPicture;
    GameObject* time = Child(meter, "Time", {0, 22, 0});
    time->transform().set_localScale({kPicture, kPicture, 1});
    auto* label = time->AddComponent<engine::TextRenderer>();
    label->characterSize = 0.25f;
    label->sortingOrder = 1002;
    f->timeLabel = label;
    f->meterIconSprite = Picture(meter, "Icon", "", {-44, 0, 0});
    f->meterIconSprite->sortingOrder = 1002;
    f->meterIconSprite->gameObject()->SetActive(false);
  }
  // Hidden only after its parts are in place. The caller stores the returned object to show it
  // later; with `main` false nothing in `f` is touched here, so building the cool-down meter can't
  // replace the main meter's links.
  meter->SetActive(false);
  return meter;
}

// The restaurant's states of a table: the picture bobs while the visitor eats.
std::shared_ptr<engine::AnimatorController> RestaurantController() {
  // All five states loop and name no next state, unlike "stop" and "tap" of a building.
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "Restaurant";
  c->AddState("Cool", Squash("Cool", 1, true, 0));
  c->AddState("Wait", Squash("Wait", 1.2f, true, 0.03f));
  c->AddState("Eat", Squash("Eat", 0.5f, true, 0.05f));
  c->AddState("Angry", Squash("Angry", 0.3f, true, 0));
  c->AddState("Finish", Squash("Finish", 1, true, 0.02f));
  return c;
}

// A table's need flag (the first dish of a waiting order, its own touch box)
// and its restaurant animator.
void TableParts(GameObject* go, FurnitureManager* f) {
  GameObject* need = Child(go, "NeedFlag", {0, 100, -1});
  f->needFlagObject = need;
  f->needFlagSprite = Picture(need, "NeedFlagSprite", "");
  f->needFlagSprite->sortingOrder = 900;
  // Replaces the box of the ordinary flag that Base stored in the same field, so for a table the
  // field means this box. Base must therefore call this after it has built its own flag.
  f->flagBoxCollider = need->AddComponent<engine::BoxCollider>();
  f->flagBoxCollider->size = {50, 60, 1};
  need->AddComponent<FlagTouch>();
  need->SetActive(false);
  GameObject* state = Child(go, "Restaurant");
  auto* animator = state->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = RestaurantController();
  f->restaurantAnimator = animator;
}

// Makes one complete template. FurnitureManager and StationaryMove point at each other and share
// the first touch box, so a change to one side's links usually needs the other side too.
FurnitureManager* Base(GameObject* parent, const std::string& name, ORMAccess::CategoryType type,
                       GameObject* meters, GameObject* marker, engine::Camera* townCamera,
                       engine::Camera* uiCamera) {
  GameObject* go = Child(parent, name);
  // Switched off before the first component is added, so the template is wired while inactive and
  // is still inactive when returned.
  go->SetActive(false);
  auto* f = go->AddComponent<FurnitureManager>();
  auto* move = go->AddComponent<StationaryMove>();
  f->stationaryMove = move;
  move->furnitureManager = f;
  f->itemType = type;
  move->camera = townCamera;
  f->myCamera = townCamera;
  f->targetCamera = uiCamera;
  move->rigidbody = go->AddComponent<engine::Rigidbody2D>();
  move->rigidbody->set_isKinematic(true);
  move->boxCollider = go->AddComponent<engine::BoxCollider>();
  move->boxCollider->size = {80, 80, 1};
  move->boxCollider->center = {0, 20, 0};
  // A second, larger box on the same object, off at first: 150 by 120 against 80 by 80.
  move->boxCollider2 = go->AddComponent<engine::BoxCollider>();
  move->boxCollider2->size = {150, 120, 1};
  move->boxCollider2->center = {0, 30, 0};
  move->boxCollider2->set_enabled(false);
  f->boxCollider = move->boxCollider;
  f->animationParent = Child(go, "AnimationParent");
  f->spriteRenderer = Picture(go, "Sprite", "");
  move->spriteRendererList.emplace_back(f->spriteRenderer);
  // The footprint's collider has an object of its own, apart from the touch boxes;
  // CollisionCheck2D there holds the link back to the StationaryMove.
  GameObject* footprint = Child(go, "Footprint");
  footprint->AddComponent<engine::PolygonCollider2D>();
  move->editPolygonColliderCity = footprint->AddComponent<EditPolygonColliderCity>();
  footprint->AddComponent<CollisionCheck2D>()->stationaryMove = move;
  move->tile = Picture(go, "Tile", "Sprite/Building/tile");
  move->tile->gameObject()->SetActive(false);
  move->moveParent = marker;
  GameObject* flag = Child(go, "Flag", {0, 90, -1});
  f->flagSpriteRenderer = Picture(flag, "FlagSprite", "");
  f->flagSpriteRenderer->sortingOrder = 900;
  f->flagBoxCollider = flag->AddComponent<engine::BoxCollider>();
  f->flagBoxCollider->size = {50, 60, 1};
  flag->AddComponent<FlagTouch>();
  flag->SetActive(false);
  if (type == ORMAccess::CategoryType::Table) TableParts(go, f);
  f->sendMeterObject = meters;
  f->meterObject = Meter(go, "Meter", f, true);
  f->coolTimeObject = Meter(go, "CoolTime", f, false);
  return f;
}

}  // namespace

// The division is done in whole numbers before the 8 is added. A 1 by 1 footprint gives 79 + 8 =
// 87 wide and floor(78.3) = 78 high; 1 by 2 gives 237 / 2 = 118, so 126 by 113.
engine::Vector2 PictureSize(int size1, int size2) {
  const float w = float(79 * (size1 + size2) / 2 + 8);
  return {w, std::floor(w * 0.9f)};
}

// Half the picture's height less half the footprint's, and 2 lower. For 1 by 1 that is 39 - 20 - 2
// = 17, for 2 by 2 it is 74.5 - 40 - 2 = 32.5.
float PictureRise(int size1, int size2) {
  const float h = PictureSize(size1, size2).y;
  const float fh = 40.0f * float(size1 + size2) / 2;
  return h / 2 - fh / 2 - 2;
}

void RegisterAnimations(const std::vector<Mst_Building>& rows) {
  // Each builder captures its row by value, so it can run after `rows` is gone; later changes to
  // the list don't reach it.
  for (const Mst_Building& row : rows)
    BuiltinResources::RegisterTemplate("Animation/Building_" + std::to_string(row.id),
                                       [row](GameObject& root) { BuildAnimation(root, row); });
  BuiltinResources::RegisterTemplate(FurnitureManager::SeedPrefab, BuildSeed);
}

Bases BuildBases(GameObject* town, engine::Camera* townCamera, engine::Camera* uiCamera) {
  Bases b;
  GameObject* parent = Child(town, "Buildings");
  b.meters = Child(town, "SendMeter");
  // One inactive marker serves as the moveParent of all four templates.
  GameObject* marker = Child(parent, "MoveMarker");
  marker->SetActive(false);
  using C = ORMAccess::CategoryType;
  b.kitchen = Base(parent, "KitchenBase", C::Kitchen, b.meters, marker, townCamera, uiCamera);
  b.table = Base(parent, "TableBase", C::Table, b.meters, marker, townCamera, uiCamera);
  b.obstacle = Base(parent, "ObstacleBase", C::Obstacle, b.meters, marker, townCamera, uiCamera);
  b.decoration =
      Base(parent, "DecorationBase", C::Decoration, b.meters, marker, townCamera, uiCamera);
  return b;
}

}  // namespace building_templates
