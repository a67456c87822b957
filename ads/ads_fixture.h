#pragma once
// Tests of the ad subsystem: the shop's fixture (record owner, app-wide
// manager, game server on loopback), the phone's stand-ins installed, and an
// AdManager with the networks' ids, whose live table a test may replace.

#include <memory>
#include <vector>

#include "ads/ad_controller.h"
#include "ads/ad_manager.h"
#include "engine/core/random.h"
#include "framework/java_stand_ins.h"
#include "platform/java_bridge.h"
#include "shop/shop_fixture.h"

class AdsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    JavaStandIns::Install();
    engine::Random::Seed(3);
    adManager = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    adManager->adInfomation.adMob.interstitialAdUnitId = "unit-i";
    adManager->adInfomation.adMob.dialogAdUnitId = "unit-d";
    adManager->adInfomation.mediation.bannerAdUnitId = "unit-b";
    adManager->adInfomation.mediation.interstitialAdUnitId = "unit-m";
  }
  // A live table of these rows.
  static void Table(std::vector<AdTable::Status> rows) {
    auto t = std::make_shared<AdTable>();
    for (auto& r : rows) t->list.push_back(std::move(r));
    AdManager::AdTable() = t;
  }
  static AdTable::Status Row(int id, int active, std::vector<std::pair<int, int>> weights = {}) {
    AdTable::Status s;
    s.id = id;
    s.active = active;
    int* c[] = {&s.state01, &s.state02, &s.state03, &s.state04, &s.state05,
                &s.state06, &s.state07, &s.state08, &s.state09, &s.state10};
    for (auto [k, w] : weights) *c[k - 1] = w;
    return s;
  }
  AdController* Controller(AdSetting placement, AdController::AdType type) {
    auto* c = engine::GameObject::Create("Ad")->AddComponent<AdController>();
    c->adSetting = placement;
    c->adType = type;
    return c;
  }
  // The calls of one ad class ("com.tarnwick.ad." + name) by method.
  static std::vector<platform::java::CallRecord> Calls(const std::string& name,
                                                       const std::string& method) {
    platform::java::StandIn* s = JavaStandIns::Find(JavaStandIns::kAdPackage + name);
    return s ? s->CallsOf(method) : std::vector<platform::java::CallRecord>{};
  }

  AdManager* adManager = nullptr;
};
