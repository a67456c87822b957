/*
 * Runs the two image samples against a test server and checks the icons and label texts they leave
 * behind. SetUp points the bundle folder setting at the server, serves a zip of three pictures and
 * builds an icon template. Each test then wires a sample to it and steps frames until the expected
 * number of icons exists.
 */
#include "net/asset_bundle_samples.h"

#include <gtest/gtest.h>

#include "net/bundle_fixture.h"

namespace {

using namespace QV::AssetBundle;

class AssetBundleSamplesTest : public net::testing::BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    folderEnv_ = platform::Settings::EnvironmentName("net.bundle_test_folder");
    setenv(folderEnv_.c_str(), server_.Url("/Test/Android/").c_str(), 1);
    // The reload comes after setenv so that the settings pick up the new folder.
    platform::Settings::Reload();
    // Extra is not among SampleImageNames. It tells the samples apart: loading by name gives two
    // icons, taking every sprite gives three.
    const std::string zip = net::testing::ZipBytes({
        {"Wall.png", net::testing::PngBytes(2, 2, {5, 5, 5, 255})},
        {"Monster1.png", net::testing::PngBytes(1, 1, {6, 6, 6, 255})},
        {"Extra.png", net::testing::PngBytes(1, 1, {7, 7, 7, 255})},
    });
    server_.Handle("/Test/Android/image1", [zip](const auto&) {
      return testkit::ServerReply{200, zip, "application/zip"};
    });
    auto* list = engine::GameObject::Create("List");
    auto* icon = engine::GameObject::Create("Icon", &list->transform());
    // Icons() lists active children only, so the inactive template is not counted among its
    // copies.
    icon->SetActive(false);
    icon_ = icon->AddComponent<engine::SpriteRenderer>();
  }
  void TearDown() override {
    // The variable belongs to the process and would otherwise outlast this test.
    unsetenv(folderEnv_.c_str());
    BundleTest::TearDown();
  }
  std::vector<std::string> Icons() const {
    std::vector<std::string> names;
    for (engine::Transform* t : icon_->transform().parent()->children())
      if (t->gameObject()->activeSelf()) names.push_back(t->gameObject()->name());
    return names;
  }
  engine::TextRenderer* Label(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::TextRenderer>();
  }
  std::string folderEnv_;
  engine::SpriteRenderer* icon_ = nullptr;
};

TEST_F(AssetBundleSamplesTest, BatchSampleMakesIconsOfTheHandedOutNames) {
  auto* sample = engine::GameObject::Create("Sample")->AddComponent<AssetBundleManagerSample>();
  sample->_icon = icon_;
  // The labels left unwired are skipped by Line.
  sample->_success = Label("Success");
  sample->_progress = Label("Progress");
  ASSERT_TRUE(StepUntil([&] { return Icons().size() == 2; }));
  EXPECT_EQ(Icons(), (std::vector<std::string>{"Wall", "Monster1"}));
  EXPECT_EQ(sample->_success->text, "Success : 1");
  EXPECT_EQ(sample->_progress->text, "Progress : 1");
}

TEST_F(AssetBundleSamplesTest, LoaderSampleMakesIconsOfEverySprite) {
  auto* sample = engine::GameObject::Create("Sample")->AddComponent<AssetBundleSample>();
  sample->_icon = icon_;
  sample->_all = Label("All");
  ASSERT_TRUE(StepUntil([&] { return Icons().size() == 3; }));
  // Counts bundles, not sprites: three icons came from one bundle.
  EXPECT_EQ(sample->_all->text, "All : 1");
}

}  // namespace
