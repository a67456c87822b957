#pragma once
// ExhibitionSaleManager: the town's market of decoration sets. The merchant
// fetches the server's catalogue; the market view (its own camera, touch
// control and slots, in the same scene) fades in; a tapped set opens its
// confirmation; a bought set drops into the town in its arrangement, held
// for placing, and only the confirmed placement makes the rows and takes the
// price.
//
//   if (auto* market = ExhibitionSaleManager::Placing()) market->UpdateMove(world);
//   auto entries = ExhibitionSaleManager::ParseArrangement("342_1_2_0,91_2_1_0");

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "platform/json_map.h"
#include "shell/message_window.h"
#include "state/master_records.h"

class BuildingItem;
class BuyCheckWindow;
class ExhibisionSaleProduct;
class FurnitureManager;
class TouchMove;
class TouchMoveExhibitionSale;
namespace Velkor {
class JsonOperation;
}

class ExhibitionSaleManager : public engine::Behaviour {
 public:
  // One set of the catalogue; the members are the reply's keys.
  struct ExhibitionSaleDto {
    int id = 0;
    std::string nameJp, nameEn, textJp, textEn, data;
    int coin = 0, diamond = 0, needVer = 0, soonChange = 0;
    static constexpr auto Members() {
      using T = ExhibitionSaleDto;
      return platform::MemberList(
          platform::Member("id", &T::id), platform::Member("nameJp", &T::nameJp),
          platform::Member("nameEn", &T::nameEn), platform::Member("textJp", &T::textJp),
          platform::Member("textEn", &T::textEn), platform::Member("data", &T::data),
          platform::Member("coin", &T::coin), platform::Member("diamond", &T::diamond),
          platform::Member("needVer", &T::needVer), platform::Member("soonChange", &T::soonChange));
    }
  };
  struct ExhibitionSaleJson {
    std::vector<ExhibitionSaleDto> exhibitionSale;
    static constexpr auto Members() {
      return platform::MemberList(
          platform::Member("exhibitionSale", &ExhibitionSaleJson::exhibitionSale));
    }
  };
  // One member of the set being placed.
  struct FurnitureData {
    engine::Ref<FurnitureManager> furnitureManager;
    int pos1 = 0, pos2 = 0;
    bool r = false;
  };
  // One entry of an arrangement that names a known decoration.
  struct Entry {
    int id = 0, a = 1, b = 1;
    bool mirror = false;
    const Mst_Building* mst = nullptr;
  };

  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* PostCategory = "category";
  static constexpr const char* PostMstId = "mstId";
  static constexpr const char* PostUseCoin = "useCoin";
  static constexpr const char* PostUseDiamond = "useDiamond";
  static constexpr const char* oldMarketDataKey = "ExhibitionSaleManager.oldMarketDataKey";
  static constexpr int NeedLevel = 6;
  static constexpr float fadeTime = 0.5f;
  // The app's version that needVer is compared with.
  static constexpr int AppVersion = 45;
  // History categories.
  enum class History : int { Enter = 1, View = 2, Buy = 3 };

  // The town's market, or none. Cleared when it goes.
  static ExhibitionSaleManager* Instance();
  // A bought set is being placed: the move panel and the drag code route
  // here. False at reset.
  static bool& IsMove();
  // The market while it places a set, else none.
  static ExhibitionSaleManager* Placing() { return IsMove() ? Instance() : nullptr; }
  // Player level above 5.
  static bool CheckExhibitionSaleLevel();
  // The decoration entries of an arrangement, in order: entries without four
  // fields, without a master building or not a decoration are skipped.
  static std::vector<Entry> ParseArrangement(const std::string& data);
  // The catalogue key: the ids joined by "_" in list order.
  static std::string CatalogueKey(const std::vector<ExhibitionSaleDto>& list);
  // The name and description shown, by the interface language.
  static std::string DisplayName(const ExhibitionSaleDto& set);
  static std::string DisplayText(const ExhibitionSaleDto& set);
  // Fire-and-forget history post.
  static void InsertHistory(History category, int mstId, int useCoin, int useDiamond);

  // ---- scene data
  engine::Ref<engine::GameObject> _merchantObject;
  engine::Ref<MessageWindow> _updateWindow, _failureWindow;
  std::vector<engine::Ref<ExhibisionSaleProduct>> _exhibisionSaleProducts;
  engine::Ref<engine::ui::Panel> _fadePanel;
  engine::Ref<engine::Camera> _cityCamera;
  engine::Ref<TouchMove> _cityTouchMove;
  engine::Ref<engine::GameObject> _cityObject, _cityFooter;
  engine::Ref<engine::GameObject> _exhibitionSaleCollision;
  engine::Ref<engine::Camera> _exhibitionCamera;
  engine::Ref<TouchMoveExhibitionSale> _exhibitionTouchMove;
  engine::Ref<engine::GameObject> _exhibitionObject, _exhibitionUI;
  engine::Ref<MessageWindow> _confirmationWindow;
  engine::Ref<engine::ui::Label> _nameLabel;
  engine::Ref<BuildingItem> _buildingItemBase;
  std::vector<engine::Ref<BuildingItem>> _buildingItemList;
  engine::Ref<engine::ui::Grid> _buildingItemGrid;
  engine::Ref<engine::GameObject> _coinBeforeObject, _coinAfterObject, _diamondBeforeObject,
      _diamondAfterObject;
  engine::Ref<engine::ui::Label> _coinBeforeLabel, _coinAfterLabel, _diamondBeforeLabel,
      _diamondAfterLabel;
  engine::Ref<engine::ui::Grid> _beforeObjectGrid, _afterObjectGrid;
  engine::Ref<engine::ui::Label> _textLabel;
  engine::Ref<engine::GameObject> _soonChangeObject;
  // The shared not-enough prompt of the currency check.
  engine::Ref<BuyCheckWindow> _buyDiamondWindow;
  engine::Ref<FurnitureManager> _decorationBase;

  // ---- state
  bool _isConnect = false;
  bool _visitMode = false;
  std::optional<std::vector<ExhibitionSaleDto>> _exhibitionSaleList;
  std::optional<ExhibitionSaleDto> _currentExhibitionSaleDto;
  std::function<void()> _fadeMiddleAction;
  float _fadeCount = 0;
  bool _fading = false;
  std::vector<FurnitureData> _furnitureDataList;
  engine::Vector3 lastPosWorld{};

  // ---- scene controls
  void Click();
  void ClickBack();
  void ClickBuy();
  void CloseConfirmation();
  void OpenStore();
  // A set tapped in a slot at `slotLocal` (the slot's local position).
  void Select(const ExhibitionSaleDto& set, engine::Vector3 slotLocal);

  // ---- the set being placed (move panel and drag code, while IsMove)
  void FinishWork();
  void CancelWork();
  void ReverseWork();
  void UpdateMove(engine::Vector3 posWorld);
  void CollisionEnter();
  void CollisionExit();

  void StartFade(std::function<void()> action);
  // The displays of the catalogue; history 1.
  void CreateDisplays();
  // The bought set at the screen centre, held for placing.
  void CreateSet();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void RequestCatalogue(bool fromMerchant);
  void CatalogueArrived(Velkor::JsonOperation& op, bool fromMerchant);
  // Every town/market switch toggled, both views back to their defaults.
  void SwitchViews();
  engine::Routine Fade();
  void SetPrices(const ExhibitionSaleDto& set, int regularCoin, int regularDiamond);
  // The member's identity: the next free one of its building, past those
  // that members made before it already hold.
  int NextIdentity(int itemId, size_t before) const;
  // Destroys every member and leaves move mode.
  void DropSet();
};
