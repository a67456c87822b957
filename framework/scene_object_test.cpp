/*
 * Checks the object, clone, texture, pool and file helpers that the QV, Velkor and Tarnwick
 * families offer side by side, and pins down where they differ. The fixture supplies one picture,
 * Tex/red, and one template, Prefab/Row, which the tests load by path. Where the families share a
 * signature, a table of function pointers runs the same checks on each and streams the family name
 * into a failure. Many cases also look for a message in the captured log, so the log is cleared
 * wherever an earlier message could satisfy a later check. Destruction shows only after Step has
 * run a frame.
 */
#include "framework/scene_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "framework/asset_pool.h"
#include "framework/builtin_resources.h"
#include "framework/file_custom.h"
#include "framework/file_extensions.h"
#include "framework/resources.h"
#include "framework/test_assets.h"
#include "framework/texture_custom.h"
#include "platform/data_dir.h"
#include "testing/temp_data_dir.h"

namespace scene_object_test {

namespace fs = std::filesystem;
using engine::GameObject;

// A component whose number tells copies and duplicates apart: a test sets it on the source and
// reads it back from whatever the helper returned.
struct Part : engine::Behaviour {
  int value = 0;
};

// A scratch assets folder holding a picture, and a registered template.
class SceneObjectTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    assets.emplace();
    assets->Write("Tex/red.png", PngBytes(3, 2));
    BuiltinResources::RegisterTemplate("Prefab/Row", [](GameObject& root) {
      root.AddComponent<Part>()->value = 7;
      root.transform().set_localScale({2, 2, 2});
    });
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the assets go before the data folder of the base class
    // is torn down.
    assets.reset();
    DataDirTest::TearDown();
  }
  std::string PngBytes(int w, int h) const { return assets->Png(w, h); }
  // Optional so that it can be built after the base SetUp has run and dropped before the base
  // TearDown, instead of living as long as the fixture object.
  std::optional<framework_test::ScratchAssets> assets;
};

TEST_F(SceneObjectTest, CreateFromResourcesInEveryFamily) {
  using Fn = GameObject* (*)(const std::string&);
  // The alias Fn fixes one signature, so a family whose function changes its parameters or result
  // stops compiling here.
  const std::pair<const char*, Fn> families[] = {
      {"QV", QV::SceneObjectExtensions::CreateFromResources},
      {"Velkor", Velkor::SceneObjectCustom::CreateFromResources},
      {"Tarnwick", Tarnwick::Basic::SceneObject::CreateFromResources},
  };
  for (const auto& [name, create] : families) {
    // Without this, the messages logged by the previous family would satisfy the Logged checks of
    // the next one.
    engine::log::ClearCaptured();
    GameObject* row = create("Prefab/Row");
    // Asserted and not merely expected, because the following lines dereference the pointer.
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->name(), "Row") << name;  // exactly the asset's name
    EXPECT_EQ(row->transform().parent(), nullptr) << name;
    EXPECT_TRUE(row->activeInHierarchy()) << name;
    EXPECT_EQ(row->GetComponent<Part>()->value, 7) << name;

    EXPECT_EQ(create("Prefab/None"), nullptr) << name;
    EXPECT_TRUE(Logged("Path : Prefab/None")) << name;
    EXPECT_EQ(create("Tex/red"), nullptr) << name;  // a picture, not an object
    EXPECT_TRUE(Logged("GameObjectではありません")) << name;
  }
}

TEST_F(SceneObjectTest, OnlyTheQVFormGoesThroughTheCache) {
  // With the stop flag set, the QV form yields null for a template that exists, while the Velkor
  // form still builds it.
  Resources::LoadStop = true;
  EXPECT_EQ(QV::SceneObjectExtensions::CreateFromResources("Prefab/Row"), nullptr);
  EXPECT_NE(Velkor::SceneObjectCustom::CreateFromResources("Prefab/Row"), nullptr);
}

TEST_F(SceneObjectTest, RetireUntilTheEndOfTheFrame) {
  struct Case {
    const char* family;
    // A function pointer carries no default arguments, so the loop has to pass the delay itself.
    void (*destroy)(GameObject*, float);
    // Tells whether the family drops the renderer's sprite at once, ahead of the object's own end.
    bool clearsSprite;
  };
  const Case cases[] = {
      {"Tarnwick", Tarnwick::Basic::SceneObject::Destroy, false},
      {"Velkor", Velkor::SceneObjectCustom::Destroy, true},
      {"QV", QV::SceneObjectExtensions::Destroy, true},
  };
  for (const auto& c : cases) {
    engine::Ref<GameObject> parent = GameObject::Create("List");
    auto* row = GameObject::Create("Row", &parent->transform());
    // A position other than zero, so that the later check for (0, 0, 0) proves a reset and not
    // just an untouched default.
    row->transform().set_localPosition({1, 2, 3});
    auto* r = row->AddComponent<engine::SpriteRenderer>();
    r->SetSprite("Tex/red");
    // The raw pointer can't tell whether its object still lives; this reference turns false once
    // the object is gone.
    engine::Ref<GameObject> ref = row;
    c.destroy(row, 0);
    EXPECT_FALSE(row->activeSelf()) << c.family;
    EXPECT_EQ(row->name(), framework_detail::kRetiredObjectName) << c.family;
    EXPECT_EQ(row->transform().parent(), nullptr) << c.family;
    EXPECT_EQ(row->transform().localScale(), engine::Vector3(0, 0, 0)) << c.family;
    EXPECT_EQ(row->transform().localPosition(), engine::Vector3(0, 0, 0)) << c.family;
    // Compares two truths, so it covers both outcomes: for Tarnwick the sprite must still be set,
    // for Velkor and QV it must be null.
    EXPECT_EQ(r->sprite == nullptr, c.clearsSprite) << c.family;
    EXPECT_TRUE(ref) << c.family;
    // Ends the frame and with it the object. From here on row and r dangle, so only the two
    // references are tested.
    Step();
    EXPECT_FALSE(ref) << c.family;
    EXPECT_TRUE(parent) << c.family;
  }
  Tarnwick::Basic::SceneObject::Destroy(nullptr);  // nothing happens
  // The one-argument Velkor form skips the retiring steps.
  auto* plain = GameObject::Create("Plain");
  // Name and active state are read with no Step in between, while the object still exists.
  Velkor::SceneObjectCustom::Destroy(plain);
  EXPECT_EQ(plain->name(), "Plain");
  EXPECT_TRUE(plain->activeSelf());
}

TEST_F(SceneObjectTest, CloneKeepsNameAndLocalPlacement) {
  auto* parent = GameObject::Create("Parent");
  parent->transform().set_localPosition({10, 0, 0});
  // The parent is moved and turned so that local and world values differ. The cell's local 30
  // degrees make 120 in the world, so a copy that kept its world rotation under an unturned parent
  // would fail the check for 30.
  parent->transform().set_localEulerAngles({0, 0, 90});
  auto* src = GameObject::Create("Cell", &parent->transform());
  src->AddComponent<Part>()->value = 3;
  src->transform().set_localPosition({1, 2, 0});
  src->transform().set_localScale({3, 3, 1});
  src->transform().set_localEulerAngles({0, 0, 30});

  GameObject* t = Tarnwick::Basic::SceneObject::Clone(src);
  EXPECT_EQ(t->name(), "Cell");
  EXPECT_EQ(t->transform().parent(), &parent->transform());
  EXPECT_EQ(t->transform().localPosition(), src->transform().localPosition());
  EXPECT_EQ(t->transform().localScale(), src->transform().localScale());

  auto* other = GameObject::Create("Other");
  // With a parent given, the copy goes under that one; the call above without one stays beside its
  // source.
  GameObject* q = QV::SceneObjectExtensions::Clone(src, &other->transform());
  EXPECT_EQ(q->transform().parent(), &other->transform());
  EXPECT_TRUE(engine::Approximately(q->transform().localEulerAngles(), {0, 0, 30}));
  // The typed form returns the component on the copy, and null when the source has none of that
  // type, as the next line shows.
  EXPECT_EQ(QV::SceneObjectExtensions::Clone<Part>(src)->value, 3);
  EXPECT_EQ(QV::SceneObjectExtensions::Clone<engine::SpriteRenderer>(src), nullptr);
  EXPECT_EQ(QV::SceneObjectExtensions::Clone(nullptr), nullptr);
  EXPECT_EQ(Velkor::SceneObjectCustom::Clone(nullptr), nullptr);
}

TEST_F(SceneObjectTest, CloneBaseListReplacesItemsInPlace) {
  auto* a = GameObject::Create("a");
  a->AddComponent<Part>()->value = 1;
  auto* b = GameObject::Create("b");
  b->AddComponent<Part>()->value = 2;
  // The second Part on the same object shows which one the list call picks: the check at index 2
  // wants 3, the one added last, not 2.
  b->AddComponent<Part>()->value = 3;
  auto* parent = GameObject::Create("Grid");
  // The empty slot in the middle must stay a slot: both lists keep three entries, so an index
  // means the same object in each.
  std::vector<GameObject*> list{a, nullptr, b};
  auto parts = Tarnwick::Basic::SceneObject::GetCloneBaseList<Part>(&list, parent);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 3u);
  // The caller's list is overwritten with the copies; the pointers a and b are the way left here
  // to reach the originals.
  EXPECT_NE(list[0], a);
  EXPECT_EQ(list[1], nullptr);
  EXPECT_EQ(list[2]->name(), "b");
  EXPECT_EQ(list[0]->transform().parent(), &parent->transform());
  EXPECT_EQ((*parts)[0]->gameObject(), list[0]);
  EXPECT_EQ((*parts)[2]->value, 3);

  std::vector<GameObject*> empty;
  EXPECT_FALSE(Tarnwick::Basic::SceneObject::GetCloneBaseList<Part>(&empty, parent));
  EXPECT_TRUE(Logged("オブジェクトリストが設定されていません。"));
  // A list with objects but no Part among them gives no result at all, not a list of nulls.
  std::vector<GameObject*> none{GameObject::Create("bare")};
  EXPECT_FALSE(Tarnwick::Basic::Cast::GetUpCastList<Part>(&none));
  EXPECT_FALSE(Tarnwick::Basic::Cast::GetUpCastList<Part>(nullptr));
  EXPECT_TRUE(Logged("シーンオブジェクトが設定されていません。"));
}

TEST_F(SceneObjectTest, Textures) {
  std::string png = PngBytes(3, 2);
  std::string empty, junk = "not a picture";
  EXPECT_EQ(Tarnwick::Basic::Texture::BytesToTexture2D(&empty, FilterMode::Point), nullptr);
  // The cast gives the null pointer a type, so that the call resolves to the form taking a byte
  // string.
  EXPECT_EQ(Velkor::TextureCustom::BytesToTexture2D(static_cast<const std::string*>(nullptr),
                                                    FilterMode::Point),
            nullptr);
  auto t = Velkor::TextureCustom::BytesToTexture2D(&png, TextureFormat::RGB24, FilterMode::Point);
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->format, TextureFormat::RGB24);
  EXPECT_EQ(t->filterMode, FilterMode::Point);
  EXPECT_FALSE(t->mipmaps);
  EXPECT_EQ(t->image()->at(0, 0), (engine::Pixel{255, 0, 0, 255}));
  // Bytes that are present but don't decode still give a texture, one pixel wide, whereas empty or
  // null input gives null. A null check alone therefore doesn't prove that a picture was read.
  auto j = Velkor::TextureCustom::BytesToTexture2D(&junk, FilterMode::Bilinear);
  EXPECT_EQ(j->width(), 1);  // returned all the same

  TextAsset asset("help01", png);
  EXPECT_EQ(Tarnwick::Basic::Texture::ToTexture2D(&asset, FilterMode::Bilinear)->width(), 3);
  EXPECT_EQ(Tarnwick::Basic::Texture::ToTexture2D(nullptr, FilterMode::Bilinear), nullptr);
  // The format asked for isn't always the one reported: RGBA32 comes back as ARGB32, while RGB24
  // above is kept.
  EXPECT_EQ(Velkor::ByteCustom::ToTexture2D(&png, TextureFormat::RGBA32, FilterMode::Point)->format,
            TextureFormat::ARGB32);
  EXPECT_EQ(Velkor::ByteCustom::ToTexture2D(&png)->filterMode, FilterMode::Trilinear);
}

TEST_F(SceneObjectTest, PicturesLoadByPath) {
  // The form that takes the type at run time returns a general pointer, hence the cast; the
  // template form further down needs none.
  auto* sprite = dynamic_cast<SpriteResource*>(
      Resources::Load("Tex/red", ResourceTypeOf<SpriteResource>(), true));
  ASSERT_NE(sprite, nullptr);
  // A sprite can exist without its picture, so a non-null result isn't enough to show that the
  // file was found.
  EXPECT_FALSE(sprite->sprite->placeholder());
  auto* tex = Resources::Load<Texture2D>("Tex/red");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->name(), "red");
}

TEST_F(SceneObjectTest, Pools) {
  auto* tex = Resources::Load<Texture2D>("Tex/red");
  TextAsset other("other", "x");
  Velkor::AssetPool::ObjectPool objects;
  // The null entry comes first and the match last, so the search has to step over an empty slot
  // and an asset of another name.
  objects.asset = {nullptr, &other, tex};
  EXPECT_EQ(objects.GetTexture2D("red"), tex);
  EXPECT_EQ(objects.GetTexture2D("other"), nullptr);  // not a texture
  TextAsset page("page1", PngBytes(4, 4));
  Velkor::AssetPool::TextPool texts;
  texts.asset = {nullptr, &page};
  auto a = texts.GetTexture2D("page1");
  auto b = texts.GetTexture2D("page1");
  // Both are kept alive together; had the first been released, the second could reuse its address
  // and the comparison would mean nothing.
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());  // a new texture every call
  EXPECT_EQ(a->filterMode, FilterMode::Trilinear);
  EXPECT_EQ(texts.GetTexture2D("missing"), nullptr);
}

TEST_F(SceneObjectTest, CreateFileRules) {
  std::string path = dataDir().Path("a/b/file.txt");
  // The folders a and b aren't made by the test, so success here means that Create made them.
  auto f = Velkor::FileCustom::Create(path);
  ASSERT_TRUE(f);
  *f << "kept";
  // Closes the stream, which flushes the text to disk before the file is opened again.
  f.reset();
  auto kept = Velkor::FileCustom::Create(path, false);  // opened as it is
  ASSERT_TRUE(kept);
  std::string content;
  *kept >> content;
  EXPECT_EQ(content, "kept");
  kept.reset();
  auto fresh = QV::FileExtensions::CreateFile(path, true);  // replaced
  ASSERT_TRUE(fresh);
  // Closed before the size is measured, so that nothing is left in a buffer.
  fresh.reset();
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_EQ(Velkor::FileCustom::Create(""), nullptr);
  // A folder where a folder on the way should be.
  std::ofstream(dataDir().Path("blocker")) << "x";
  engine::log::ClearCaptured();
  EXPECT_EQ(Velkor::FileCustom::Create(dataDir().Path("blocker/x.txt")), nullptr);
  EXPECT_TRUE(Logged("フォルダ作成失敗"));
  EXPECT_EQ(QV::FileExtensions::CreateFile(dataDir().Path("blocker/y.txt")), nullptr);
  EXPECT_TRUE(Logged("パーミッションを許可していない可能性があります"));
}

TEST_F(SceneObjectTest, TextFilesInTheDataFolder) {
  QV::FileExtensions::WriteTextFile("save", "セーブ");
  EXPECT_TRUE(fs::exists(platform::DataDir() + "/save.txt"));
  EXPECT_EQ(QV::FileExtensions::ReadTextFile("save"), "セーブ");
  // The bare name "save" gained .txt above, but this one, with .txt in its middle, is used as it
  // stands.
  QV::FileExtensions::WriteTextFile("log.txt.bak", "b");
  EXPECT_TRUE(fs::exists(platform::DataDir() + "/log.txt.bak"));
  EXPECT_EQ(QV::FileExtensions::ReadTextFile("missing"), "");
  // Written in binary so the three bytes of the UTF-8 byte order mark reach the file unchanged;
  // the reader must drop them and return just "hi".
  std::ofstream(platform::DataDir() + "/bom.txt", std::ios::binary) << "\xEF\xBB\xBFhi";
  EXPECT_EQ(QV::FileExtensions::ReadTextFile("bom"), "hi");
  EXPECT_TRUE(Logged("FileExtensions.ReadTextFile(string path) Path : "));
}

}  // namespace scene_object_test
