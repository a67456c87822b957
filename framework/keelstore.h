#pragma once
// The typed store over the game's preferences: texts, numbers, flags,
// vectors, byte blocks, GUIDs and pictures under a field name, plainly or
// encrypted with RijndaelCrypt. Every write saves the preferences once (a
// vector too). The store's password is the setting "framework.keelstore_key";
// a setting shorter than 16 characters leaves the store without a cipher,
// and every encrypted write and read then fails with the refusal's text.
//
//   Keelstore* store = Keelstore::instance();
//   store->WriteEnc("coins", 120);
//   Outcome<int> coins = store->ReadEncInt("coins", 0);

#include <memory>
#include <optional>
#include <string>

#include "engine/core/guid.h"
#include "engine/core/math.h"
#include "framework/outcome.h"
#include "framework/rijndael_crypt.h"
#include "framework/store_singleton.h"
#include "framework/texture2d.h"

class Keelstore : public StoreSingleton<Keelstore> {
 public:
  using Bytes = RijndaelCrypt::Bytes;

  static constexpr const char* DBKeyStrKey = "framework.keelstore_key";
  // The shipped password: two GUIDs in brace form.
  static constexpr const char* DBKeyStrDefault =
      "{16B33124-6F69-447A-BE81-E5CF13E68A85}{661A07E7-7D63-4FD8-9735-D5822D60959D}";
  static constexpr const char* STR_PrefixFormat = "{0}{1}";
  static constexpr const char* PrefixV1 = "V1_";
  static constexpr const char* PrefixV2 = "V2_";
  static constexpr const char* PrefixV3 = "V3_";
  static constexpr const char* PrefixV4 = "V4_";
  static constexpr const char* PrefixT2DHeight = "T2DH_";
  static constexpr const char* PrefixT2DWidth = "T2DW_";

  // The password as set; never logged.
  static std::string DBKeyStr();

  Keelstore();
  void Start() override;

  // Fewer than 32 bytes fail; entries encrypted under the old key stay as
  // they are.
  Outcome<> ChangeDBKey(const Bytes& newKey);

  void Write(const std::string& field, const std::string& value);
  void Write(const std::string& field, const char* value) { Write(field, std::string(value)); }
  void Write(const std::string& field, int value);
  void Write(const std::string& field, bool value);
  void Write(const std::string& field, float value);
  void Write(const std::string& field, engine::Vector2 value);
  void Write(const std::string& field, engine::Vector3 value);
  void Write(const std::string& field, engine::Vector4 value);
  void Write(const std::string& field, const Bytes& value);
  void Write(const std::string& field, const engine::Guid& value);
  // Nothing is written when the picture cannot be encoded.
  void Write(const std::string& field, const Texture2D& value);

  // Nothing is written when encryption fails.
  Outcome<> WriteEnc(const std::string& field, const std::string& value);
  Outcome<> WriteEnc(const std::string& field, const char* value) {
    return WriteEnc(field, std::string(value));
  }
  Outcome<> WriteEnc(const std::string& field, int value);
  Outcome<> WriteEnc(const std::string& field, bool value);
  Outcome<> WriteEnc(const std::string& field, float value);
  Outcome<> WriteEnc(const std::string& field, engine::Vector2 value);
  Outcome<> WriteEnc(const std::string& field, engine::Vector3 value);
  Outcome<> WriteEnc(const std::string& field, engine::Vector4 value);
  Outcome<> WriteEnc(const std::string& field, const Bytes& value);
  Outcome<> WriteEnc(const std::string& field, const engine::Guid& value);

  std::string ReadString(const std::string& field);
  int ReadInt(const std::string& field, int defaultValue);
  float ReadFloat(const std::string& field, float defaultValue);
  // True only for a stored 1.
  bool ReadBool(const std::string& field, bool defaultValue);
  // The zero vector unless every component key is there.
  engine::Vector2 ReadVector2(const std::string& field);
  engine::Vector3 ReadVector3(const std::string& field);
  engine::Vector4 ReadVector4(const std::string& field);
  // Nothing when the key is absent or the entry is not Base64.
  std::optional<Bytes> ReadBytes(const std::string& field);
  std::optional<engine::Guid> ReadGuid(const std::string& field);
  // Nothing when the key is absent; the picture takes the PNG's own size.
  std::unique_ptr<Texture2D> ReadTexture2D(const std::string& field);

  // An absent key gives the default (or nothing) without touching the cipher.
  Outcome<std::string> ReadEncString(const std::string& field);
  Outcome<int> ReadEncInt(const std::string& field, int defaultValue);
  Outcome<float> ReadEncFloat(const std::string& field, float defaultValue);
  Outcome<bool> ReadEncBool(const std::string& field, bool defaultValue);
  Outcome<engine::Vector2> ReadEncVector2(const std::string& field);
  Outcome<engine::Vector3> ReadEncVector3(const std::string& field);
  Outcome<engine::Vector4> ReadEncVector4(const std::string& field);
  Outcome<std::optional<Bytes>> ReadEncBytes(const std::string& field);
  Outcome<std::optional<engine::Guid>> ReadEncGuid(const std::string& field);

 private:
  Outcome<> WriteEncTexts(const std::string* fields, const std::string* texts, size_t n);
  template <size_t N>
  Outcome<std::array<float, N>> ReadEncComponents(const std::string& field);

  std::optional<RijndaelCrypt> crypt;
  std::string cryptError;  // why there is no cipher
};

// Number texts of the store: ints in decimal, floats with up to 7
// significant digits, "." as the decimal point; blanks around are trimmed.
namespace keelstore_detail {
std::string NumberText(int value);
std::string NumberText(float value);
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
}  // namespace keelstore_detail
