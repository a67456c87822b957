#include "shell/town_entrances.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/font_fit.h"
#include "shell/ui_localize_custom.h"

namespace town_entrances {

namespace {

constexpr float kFooterY = -352;  // in the footer's bar
constexpr float kRowY = -276;     // the row above the footer
constexpr float kColumnX = -186;  // the column down the left side
constexpr float kSlot = 75;       // 450 pixels across, six to a row
constexpr float kColumnStep = 72;
constexpr int kCaptionWidth = 72;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionSize = 12;
constexpr int kSmallestCaption = 9;
const engine::Color kInk{0.25f, 0.16f, 0.08f, 1};

// Draws a caption smaller until it fits its plate, again whenever its
// text follows a language; after the caption's UILocalizeCustom.
class CaptionFit : public engine::Behaviour {
 public:
  void Fit() {
    auto* label = GetComponent<engine::ui::Label>();
    if (!label) return;
    FitFontSize(*label, kCaptionSize, kSmallestCaption, kCaptionWidth - 8);
  }
  void Start() override { Fit(); }
  void OnEnable() override { Fit(); }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("OnLocalize", &CaptionFit::Fit)});
    return &table;
  }
};

constexpr float Row(int slot) {
  return -2.5f * kSlot + kSlot * float(slot);
}
constexpr float Column(int slot) {
  return 166 - kColumnStep * float(slot);
}

}  // namespace

const std::vector<Entrance>& Table() {
  static const std::vector<Entrance> table = {
      // The footer: the pet list left of the stage button, the shop at the
      // right, where the tutorial's finger points at them.
      {"CatSelectButton", "btn_pet_list", {-128, kFooterY, 0}},
      {"BuildingShopButton", "btn_building_shop", {182, kFooterY, 0}},
      // The row above the footer.
      {"AnimalListButton", "btn_animal_list", {Row(0), kRowY, 0}},
      {"AlbumButton", "btn_album", {Row(1), kRowY, 0}},
      {"ShowroomButton", "btn_showroom", {Row(2), kRowY, 0}},
      {"OrderBoardButton", "btn_order_board", {Row(3), kRowY, 0}},
      {"MenuButton", "btn_restaurant_menu", {Row(4), kRowY, 0}},
      {"ItemBoxButton", "btn_item_box", {Row(5), kRowY, 0}},
      // The left column: letters, gifts and the guild, then the entrances
      // that come and go (friends, the wheel, the video offer).
      {"PostButton", "btn_post_office", {kColumnX, Column(0), 0}},
      {"PresentButton", "btn_present", {kColumnX, Column(1), 0}},
      {"GuildButton", "btn_guild", {kColumnX, Column(2), 0}},
      {"FriendButton", "btn_friends", {kColumnX, Column(3), 0}},
      {"RouletteButton", "btn_roulette", {kColumnX, Column(4), 0}},
      {"VideoButton", "btn_video", {kColumnX, Column(5), 0}},
  };
  return table;
}

const Entrance* Find(const std::string& name) {
  for (const Entrance& e : Table())
    if (name == e.name) return &e;
  return nullptr;
}

engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const Caption& caption, int depth) {
  const Entrance* entrance = Find(name);
  if (!entrance) engine::log::Warning("town_entrances: no place for \"" + name + "\"");
  return PictureButton(parent, name, entrance ? entrance->picture : "", caption,
                       entrance ? entrance->at : engine::Vector3{}, depth);
}

engine::GameObject* PictureButton(engine::GameObject* parent, const std::string& name,
                                  const std::string& picture, const Caption& caption,
                                  engine::Vector3 at, int depth) {
  engine::ui::SpriteWidget* sprite =
      dialog_widgets::Sprite(parent, name, picture, kWidth, kHeight, depth);
  engine::GameObject* go = sprite->gameObject();
  go->transform().set_localPosition(at);
  // The caption's plate takes taps too: the collider covers both.
  engine::BoxCollider2D* box = engine::ui::FitCollider(sprite);
  box->size = {float(kWidth), float(kHeight) / 2 - kCaptionY + kCaptionHeight / 2.0f};
  box->offset = {0, (float(kHeight) / 2 + kCaptionY - kCaptionHeight / 2.0f) / 2};
  go->AddComponent<engine::ui::Button>();

  engine::ui::SpriteWidget* plate = dialog_widgets::Sprite(
      go, "CaptionPlate", "entrance_caption", kCaptionWidth, kCaptionHeight, depth + 1);
  plate->transform().set_localPosition({0, float(kCaptionY), 0});
  const std::string text =
      caption.key.empty() ? std::string() : LocalizationCustom::Get(caption.key, caption.slot);
  engine::ui::Label* label =
      dialog_widgets::Text(go, "Caption", text, kCaptionSize, depth + 2, kInk);
  label->transform().set_localPosition({0, float(kCaptionY), 0});
  if (!caption.key.empty()) UILocalizeCustom::Bind(label->gameObject(), caption.key, caption.slot);
  label->gameObject()->AddComponent<CaptionFit>()->Fit();
  return go;
}

Wait AddWait(engine::GameObject* entrance) {
  engine::GameObject* plate = engine::ui::CreateChild(entrance, "Time");
  plate->transform().set_localPosition({0, -14, 0});
  engine::ui::SolidBox(plate, "Plate", {0.25f, 0.16f, 0.08f, 0.85f}, 62, 16)->depth = kDepth + 3;
  engine::ui::Label* label =
      dialog_widgets::Text(plate, "TimeLabel", "", 11, kDepth + 4, engine::Color::white());
  plate->SetActive(false);
  return {plate, label};
}

}  // namespace town_entrances
