#pragma once
// Owns the ad spot table (built in, cached, downloaded at start), picks the
// network column of a placement (Judge), answers whether a placement is on
// (AdEnabled), and hands the phone's answers to the placement that owns
// the native ad's id.
//
//   AdManager::Judge(AdSetting::ScreenSwitchingInterstitical,
//                    [](int column, const AdTable::Status* row) { ... });  // at once
//   if (AdManager::AdEnabled(AdSetting::CageCatInterstitialIcon)) ...

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_setting.h"
#include "ads/ad_table.h"
#include "framework/singleton.h"

class AdController;

class AdManager : public Velkor::Singleton<AdManager> {
 public:
  static constexpr const char* OldAdTableKey = "Velkor.AdManager.OldAdTableKey";
  using TableAction = std::function<void(::AdTable*)>;
  using JudgeAction = std::function<void(int column, const ::AdTable::Status* row)>;

  // The networks' ids (scene data).
  struct AdInfomation {
    struct Mediation {
      std::string bannerAdUnitId, interstitialAdUnitId;
    } mediation;
    struct AdMob {
      enum class Size {
        Banner = 0,
        MediumRectangle = 1,
        FullBanner = 2,
        Leaderboad = 3,
        SmartBanner = 4
      };
      std::string interstitialAdUnitId, dialogAdUnitId;
      Size size = Size::MediumRectangle;
    } adMob;
    int iconRefreshSpan = 30;  // the icon network's, not read
  };
  AdInfomation adInfomation;
  // The instance's ids; nullptr without an instance.
  static const AdInfomation* AdInfomationData();
  // The instance's scene object; nullptr without an instance.
  static engine::GameObject* InstanceObject();

  // ---- the table
  static std::shared_ptr<::AdTable>& AdTable();
  static bool IsLoaded() { return AdTable() != nullptr; }
  static bool& IsConnect();
  // Waiting for the first download; `key` names an entry so it can be
  // replaced (nullptr: never replaced).
  static void AddStartExecute(const void* key, TableAction action);
  static void RemoveStartExecute(const void* key);
  // The parsed cache, read once a process; the built-in table when empty.
  static std::shared_ptr<::AdTable> OldAdTable();
  static void SetOldAdTable(const ::AdTable* table);
  // Downloads the table; `result` gets the live table when the request
  // ends. Nothing (and no result) without a second request client.
  void LoadAdTable(TableAction result);

  // The placement's row: base, then +1000 outside Japan, then +2000 in
  // Taiwan; nullptr without a table or row.
  static const ::AdTable::Status* Lookup(int placement);
  // Calls `result` at once with the column (0 to 10) and the row found.
  static void Judge(AdSetting placement, const JudgeAction& result);
  // Some row with exactly this id has active 1.
  static bool AdEnabled(AdSetting placement);
  static const ::AdTable::Status* GetAdStatus(int position);
  static std::string CountryCode();

  // ---- placements
  static void RegisterAdController(AdController* controller);
  static AdController* GetAdController(const std::string& id);
  static void CloseAll();

  // The phone's answers, each with the native ad's id.
  void OnLoadStart(const std::string& id);
  void OnLoadSuccess(const std::string& id);
  void OnLoadFailure(const std::string& id);
  void OnShowStart(const std::string& id);
  void OnShowSuccess(const std::string& id);
  void OnShowFailure(const std::string& id);
  void OnCloseStart(const std::string& id);
  void OnCloseSuccess(const std::string& id);
  void OnCloseFailure(const std::string& id);
  void OnClickAd(const std::string& id);
  void OnLeaveApplication(const std::string& id);
  void OnReturnFromAd(const std::string& id);

  void Start() override;
  const engine::MethodTable* GetMethods() const override;

 protected:
  bool AwakeInstance() override;

 private:
  void Forward(const std::string& id, void (AdController::*handler)());
};
