/*
 * Checks the plain and encrypted preference store, the AES wrapper under it, the password-based
 * text encryption, object serialization and the two data facades. Most tests write through one
 * layer and then look at PlayerPrefs or the cipher directly, so the stored form is fixed as well
 * as the round trip. engine::Engine::Reset() plays the part of a restart: saved entries can be
 * read after it, uncommitted ones are gone. A setting is overridden through the environment for as
 * long as one object lives.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "framework/bridge_test_fixture.h"
#include "framework/data_facades.h"
#include "framework/keelstore.h"
#include "framework/rijndael_crypt.h"
#include "framework/security.h"
#include "framework/serialize.h"
#include "platform/crypto.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "testing/temp_data_dir.h"

namespace keelstore_test {

using bridge_test::DevLogged;

using platform::PlayerPrefs;
namespace crypto = platform::crypto;

// A setting overridden through the environment for one test.
class EnvSetting {
 public:
  // The variable must be set before Reload, so that the settings read again already include the
  // override.
  EnvSetting(const char* key, const char* value) : name_(platform::Settings::EnvironmentName(key)) {
    setenv(name_.c_str(), value, 1);
    platform::Settings::Reload();
  }
  // The variable is removed, not put back to an earlier value, and the second Reload keeps the
  // override from reaching later tests.
  ~EnvSetting() {
    unsetenv(name_.c_str());
    platform::Settings::Reload();
  }

 private:
  std::string name_;
};

class KeelstoreTest : public testkit::DataDirTest {
 protected:
  Keelstore* store() { return Keelstore::instance(); }
};

// A round trip alone would still pass if both directions changed together. The fixed ciphertexts
// also catch a change of key, vector or text encoding, which would make existing entries
// unreadable.
TEST_F(KeelstoreTest, CiphertextsOfTheShippedKey) {
  // Made with the openssl command-line tool: AES-256-CBC, key and vector the
  // UTF-16LE bytes of the shipped key, plaintext UTF-16LE.
  struct Case {
    const char* plain;
    const char* cipher;
  };
  // Each text fits one block: "secret" is 12 bytes in UTF-16LE, padded to 16, which is 24
  // characters of Base64.
  const Case cases[] = {{"secret", "gzRBzDgGkR3gilhK5qMunY=="},
                        {"ぺろりん123", "8k/lkpoE0jURNNyYiJVSFg=="},
                        {"1", "DxvdtxqWl5G1L6sOXTp81w=="}};
  for (const Case& c : cases) {
    ASSERT_TRUE(store()->WriteEnc("f", std::string(c.plain)));
    EXPECT_EQ(PlayerPrefs::GetString("f"), c.cipher) << c.plain;
    EXPECT_EQ(*store()->ReadEncString("f"), c.plain);
  }
  // The loop leaves its last case under "f", so these two reads depend on "1" staying at the end
  // of the table.
  EXPECT_EQ(*store()->ReadEncBool("f", false), true);  // "1"
  EXPECT_EQ(*store()->ReadEncInt("f", 0), 1);
}

TEST_F(KeelstoreTest, PasswordRules) {
  EXPECT_EQ(RijndaelCrypt::FromText("123456789012345").error,
            "Password must be at least 16 char long");
  auto sixteen = RijndaelCrypt::FromText("1234567890123456");
  ASSERT_TRUE(sixteen);
  // Sixteen characters become 32 bytes in UTF-16LE, the size of an AES-256 key. That is why the
  // limit is 16 for a text but 32 for bytes.
  EXPECT_EQ(sixteen->Password().size(), 32u);
  EXPECT_EQ(RijndaelCrypt::FromBytes(RijndaelCrypt::Bytes(15, 1)).error,
            "Password must be at least 16 bytes long");
  // 16 to 31 bytes pass the first test and fail as a key.
  EXPECT_EQ(RijndaelCrypt::FromBytes(RijndaelCrypt::Bytes(20, 1)).error,
            "Password must be at least 32 byte in length");
  // An object without a password can be constructed; the error comes only when it is used.
  EXPECT_EQ(RijndaelCrypt().EncryptToBytes({1}).error, "Password is null or is less than 16 bytes");
  EXPECT_EQ(sixteen->EncryptToString("").error, "Plaintext is null");
  EXPECT_EQ(sixteen->DecryptToString("").error, "Encrypted data is null");
  // A full block of padding for a plaintext that fills its block.
  EXPECT_EQ(sixteen->EncryptToBytes(RijndaelCrypt::Bytes(16, 7))->size(), 32u);
}

TEST_F(KeelstoreTest, ShortKeySettingIsRefused) {
  // Fifteen characters, one below the limit.
  EnvSetting key(Keelstore::DBKeyStrKey, "fifteen-chars!!");
  EXPECT_EQ(store()->WriteEnc("f", std::string("x")).error,
            "Password must be at least 16 char long");
  EXPECT_FALSE(PlayerPrefs::HasKey("f"));
  // The refused key must not show up in the log, not even as part of the error.
  EXPECT_FALSE(Logged("fifteen-chars!!"));
  store()->Write("plain", 3);
  EXPECT_EQ(store()->ReadInt("plain", 0), 3);  // plain entries still work
}

TEST_F(KeelstoreTest, WrongKeyFails) {
  ASSERT_TRUE(store()->WriteEnc("f", std::string("secret")));
  // Changing the key does not encrypt existing entries again, so "f" is still under the former key
  // and its padding no longer checks out. Text and keys are fixed, so the outcome is the same on
  // every run.
  ASSERT_TRUE(store()->ChangeDBKey(RijndaelCrypt::Bytes(32, 9)));
  EXPECT_EQ(store()->ReadEncString("f").error, crypt_errors::kPadding);
  EXPECT_EQ(store()->ChangeDBKey(RijndaelCrypt::Bytes(31, 9)).error,
            "Database key must be at least 32 bytes");
}

TEST_F(KeelstoreTest, EncryptedEmptyTextWritesNothing) {
  EXPECT_EQ(store()->WriteEnc("f", std::string()).error, "Plaintext is null");
  // The text is refused before anything is stored, so not even an empty entry appears.
  EXPECT_FALSE(PlayerPrefs::HasKey("f"));
}

TEST_F(KeelstoreTest, PlainAndEncryptedForms) {
  Keelstore* s = store();
  s->Write("i", 7);
  s->Write("b", true);
  s->Write("fl", 1.5f);
  s->Write("t", "text");
  s->Write("v3", engine::Vector3(1, 2, 3));
  s->Write("by", Keelstore::Bytes{1, 2, 255});
  const engine::Guid g = *engine::Guid::Parse("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  s->Write("g", g);
  EXPECT_EQ(PlayerPrefs::GetInt("i"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
  // A vector is stored as one float per component, and the number in the prefix is the
  // component's: V3_ plus the key "v3" holds z, which is 3.
  EXPECT_EQ(PlayerPrefs::GetFloat("V3_v3"), 3.0f);
  // Bytes are stored as Base64: 01 02 FF becomes "AQL/".
  EXPECT_EQ(PlayerPrefs::GetString("by"), "AQL/");
  EXPECT_EQ(PlayerPrefs::GetString("g"), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  EXPECT_EQ(s->ReadVector3("v3"), engine::Vector3(1, 2, 3));
  EXPECT_EQ(s->ReadBytes("by"), (Keelstore::Bytes{1, 2, 255}));
  EXPECT_EQ(s->ReadGuid("g"), g);
  EXPECT_EQ(s->ReadFloat("fl", 0), 1.5f);
  EXPECT_EQ(s->ReadString("missing"), "");
  EXPECT_EQ(s->ReadInt("missing", -4), -4);

  PlayerPrefs::SetInt("two", 2);
  // The default of true is not used here because the key exists; it is for absent keys.
  EXPECT_FALSE(s->ReadBool("two", true));  // only 1 is true
  s->Write("half", engine::Vector2(1, 1));
  // With y deleted, the x that is still stored as 1 is ignored too: a vector is read whole or not
  // at all.
  PlayerPrefs::DeleteKey("V2_half");
  EXPECT_EQ(s->ReadVector2("half"), engine::Vector2::zero());

  ASSERT_TRUE(s->WriteEnc("ef", -2.25f));
  ASSERT_TRUE(s->WriteEnc("ev", engine::Vector4(1, -2, 0.5f, 4)));
  ASSERT_TRUE(s->WriteEnc("eg", g));
  ASSERT_TRUE(s->WriteEnc("eb", Keelstore::Bytes{9, 8}));
  EXPECT_EQ(*s->ReadEncFloat("ef", 0), -2.25f);
  EXPECT_EQ(*s->ReadEncVector4("ev"), engine::Vector4(1, -2, 0.5f, 4));
  // The first star opens the Outcome, the second the optional inside it. An absent key is
  // therefore a success holding an empty optional, which callers can tell from a failed
  // decryption.
  EXPECT_EQ(**s->ReadEncGuid("eg"), g);
  EXPECT_EQ(**s->ReadEncBytes("eb"), (Keelstore::Bytes{9, 8}));
  // Absent keys give defaults without touching the cipher.
  EXPECT_EQ(*s->ReadEncInt("none", 11), 11);
  EXPECT_FALSE(*s->ReadEncGuid("none"));
  // An encrypted entry read plainly gives its ciphertext; a plain one read
  // encrypted fails.
  EXPECT_EQ(s->ReadString("ef"), PlayerPrefs::GetString("ef"));
  // "text" happens to be valid Base64, but for three bytes only, which is no whole cipher block.
  EXPECT_FALSE(s->ReadEncString("t"));

  engine::Engine::Reset();  // every write saved the store
  // The instance is fetched again because s was taken before the reset.
  EXPECT_EQ(*Keelstore::instance()->ReadEncFloat("ef", 0), -2.25f);
}

TEST_F(KeelstoreTest, PictureAsPng) {
  // Width and height differ so that swapping them would show.
  Texture2D picture(3, 2, TextureFormat::RGBA32, false);
  picture.image()->Fill({10, 200, 30, 255});
  store()->Write("pic", picture);
  EXPECT_EQ(PlayerPrefs::GetInt("T2DW_pic"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("T2DH_pic"), 2);
  auto back = store()->ReadTexture2D("pic");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  // PNG is lossless, so the pixels can be compared exactly.
  EXPECT_EQ(back->image()->pixels(), picture.image()->pixels());
  EXPECT_FALSE(store()->ReadTexture2D("none"));
}

class SecurityTest : public testkit::DataDirTest {};

TEST_F(SecurityTest, CiphertextsOfTheShippedPasswordAndSalt) {
  // Made with Python's PBKDF2-HMAC-SHA1 and the openssl command-line tool.
  struct Case {
    const char* plain;
    const char* cipher;
  };
  // These texts are encrypted as UTF-8, unlike the store's UTF-16LE. "hello world" is 11 bytes and
  // fits one 16-byte block; in UTF-16LE its 22 bytes would need two.
  for (const Case& c : {Case{"hello world", "L7IeBEWKwIjZy22tL/rcRQ=="},
                        Case{"ぺろりん", "Kkl0ROm5DwYPxAE5q8VnWw=="}}) {
    EXPECT_EQ(*Tarnwick::Basic::Security::EncryptString(c.plain), c.cipher);
    EXPECT_EQ(*Tarnwick::Basic::Security::DecryptString(c.cipher), c.plain);
  }
}

TEST_F(SecurityTest, WrongPasswordAndDamagedText) {
  using Tarnwick::Basic::Security;
  auto enc = Security::EncryptString("text", "password-one");
  ASSERT_TRUE(enc);
  EXPECT_EQ(*Security::DecryptString(*enc, "password-one"), "text");
  EXPECT_EQ(Security::DecryptString(*enc, "password-two").error, crypt_errors::kPadding);
  // The space and the exclamation mark are outside the Base64 alphabet, so this fails before any
  // decryption and gives a different error from a wrong password.
  EXPECT_EQ(Security::DecryptString("not base64!", "password-one").error, crypt_errors::kBase64);
  // RijndaelCrypt, in contrast, refuses an empty text.
  EXPECT_TRUE(Security::EncryptString(""));  // an empty text encrypts
}

TEST_F(SecurityTest, ShortSaltIsRefused) {
  // Seven bytes, one below the minimum.
  EnvSetting salt(Tarnwick::Basic::Security::SaltKey, "1234567");
  EXPECT_EQ(Tarnwick::Basic::Security::EncryptString("x").error,
            "Salt is not at least eight bytes.");
}

TEST_F(SecurityTest, ShippedSettingsHaveTheirShapes) {
  using Tarnwick::Basic::Security;
  const std::string password = Security::PasswordDefault;
  EXPECT_EQ(password.size(), 16u);
  const std::string salt = Security::SaltDefault;
  EXPECT_EQ(salt.size(), 29u);
  // 29 bytes of UTF-8 but 13 UTF-16 units, so the salt holds non-ASCII characters, and saving its
  // source in another encoding would change the derived key.
  EXPECT_EQ(crypto::Utf8ToUtf16Le(salt).size() / 2, 13u);
  const std::string key = Keelstore::DBKeyStrDefault;
  // An ASSERT, because substr(38) below throws on a text shorter than 38. Each half is a Guid of
  // 32 digits, 4 hyphens and an enclosing pair.
  ASSERT_EQ(key.size(), 76u);
  EXPECT_TRUE(engine::Guid::Parse(key.substr(0, 38)));
  EXPECT_TRUE(engine::Guid::Parse(key.substr(38)));
}

// Members() ties JSON names to fields, and its order is the order of the JSON text expected below.
struct Options {
  int volume = 0;
  std::string name;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("volume", &Options::volume),
                                platform::Member("name", &Options::name));
  }
};
// Shares the name "volume" with Options but as a text, so JSON saved from Options does not fit it.
struct Other {
  std::string volume;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("volume", &Other::volume));
  }
};

TEST_F(SecurityTest, SerializedObjectsStayUntilCommit) {
  const Options options{7, "ぺろ"};
  ASSERT_TRUE(Serialize::Save("options", &options));
  // A load before the commit already sees the saved object.
  EXPECT_EQ(Serialize::Load<Options>("options")->value().volume, 7);
  EXPECT_FALSE(Serialize::Save<Options>("none", nullptr));
  EXPECT_TRUE(DevLogged("serializableObjectが設定されていません。"));
  // The entry is encrypted Base64 of the JSON.
  auto plain = Tarnwick::Basic::Security::DecryptString(Serialize::Store().GetString("options"));
  // Undone from the outside in: decrypt the entry, decode the Base64, and the JSON is left.
  EXPECT_EQ(crypto::ToText(*crypto::Base64Decode(*plain)), R"({"volume":7,"name":"ぺろ"})");

  engine::Engine::Reset();  // not committed: gone
  // An absent entry is a success with an empty optional; the mismatched and damaged entries
  // further down fail instead.
  EXPECT_FALSE(Serialize::Load<Options>("options")->has_value());
  ASSERT_TRUE(Serialize::Save("options", &options));
  ASSERT_TRUE(Serialize::Commit());
  engine::Engine::Reset();
  auto back = Serialize::Load<Options>("options");
  ASSERT_TRUE(back && back->has_value());
  EXPECT_EQ((*back)->name, "ぺろ");
  EXPECT_FALSE(Serialize::Load<Other>("options"));  // another type
  Serialize::Store().SetString("bad", "x");
  EXPECT_FALSE(Serialize::Load<Options>("bad"));
}

TEST_F(SecurityTest, FacadeSaveDispatchesOnType) {
  using Facade = Tarnwick::Basic::Data::Keelstore;
  Facade::Save("n", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("n"), 5);  // a plain int, not JSON
  EXPECT_TRUE(DevLogged("Key : n\nSave : 5"));
  Facade::Save("flag", true);
  EXPECT_TRUE(DevLogged("Save : True"));
  // A type with Members() goes in as plain JSON, without the encryption that Serialize adds.
  Facade::Save("o", Options{3, "a"});
  EXPECT_EQ(PlayerPrefs::GetString("o"), R"({"volume":3,"name":"a"})");
  EXPECT_EQ(Facade::Load("o", Options{}).volume, 3);
  Facade::Save<int>("x", nullptr);
  EXPECT_TRUE(DevLogged("dataが設定されていません。"));
  PlayerPrefs::SetString("notjson", "abc");
  // A text that cannot be parsed gives the caller's default, here volume 9, and is logged.
  EXPECT_EQ(Facade::Load("notjson", Options{9, ""}).volume, 9);
  EXPECT_TRUE(DevLogged("読み込みに失敗しました。"));
  EXPECT_EQ(Facade::LoadInt("n", 0), 5);
}

TEST_F(SecurityTest, PreferencesListFacade) {
  using Prefs = Tarnwick::Basic::Data::Preferences;
  using Texts = std::vector<std::optional<std::string>>;
  // The nullopt is left out together with its separator, whereas an empty text keeps its place, as
  // "gaps" shows below.
  EXPECT_EQ(Prefs::Save<std::string>("k", ",", Texts{"a", std::nullopt, "b", "c"}), "a,b,c");
  // The separator is stored beside the list, so Load can split the text without being told it.
  EXPECT_EQ(PlayerPrefs::GetString("Separator_k"), ",");
  EXPECT_EQ(Prefs::Load<std::string>("k", ""), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Prefs::Save<std::string>("run", "", Texts{"a", "b"}), "ab");
  EXPECT_TRUE(DevLogged("separatorが設定されていません。"));
  // Saved without a separator, the items can no longer be told apart and come back as one.
  EXPECT_EQ(Prefs::Load<std::string>("run", ""), std::vector<std::string>{"ab"});
  // Each part that is not a number becomes the default, so three parts give three fours.
  EXPECT_EQ(Prefs::Load<int>("k", 4), (std::vector<int>{4, 4, 4}));
  // Without a separator there is nothing to split, and a text that is no number gives no list
  // instead of a default.
  EXPECT_FALSE(Prefs::Load<int>("run", 4));
  EXPECT_EQ(Prefs::Save<std::string>("", ",", Texts{"a"}), "");
  EXPECT_EQ(Prefs::Save<std::string>("e", ",", Texts{}), "");
  EXPECT_FALSE(Prefs::Load<std::string>("absent", ""));
  EXPECT_TRUE(DevLogged("保存データがありません。"));
  Prefs::Save<std::string>("gaps", ",", Texts{"a", ""});
  EXPECT_EQ(Prefs::Load<std::string>("gaps", ""), (std::vector<std::string>{"a", ""}));
}

}  // namespace keelstore_test
