#include "framework/keelstore.h"

#include <array>
#include <charconv>

#include "engine/render/image.h"
#include "framework/number_text.h"
#include "platform/crypto.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace keelstore_detail {

std::string NumberText(int value) {
  return std::to_string(value);
}

std::string NumberText(float value) {
  return FloatText(value);
}

namespace {
std::string_view Trim(std::string_view t) {
  while (!t.empty() &&
         (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r'))
    t.remove_prefix(1);
  while (!t.empty() &&
         (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
    t.remove_suffix(1);
  return t;
}
template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}
}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text);
}

}  // namespace keelstore_detail

namespace {

using keelstore_detail::NumberText;
using platform::PlayerPrefs;
namespace crypto = platform::crypto;

const platform::Setting& KeySetting() {
  static const platform::Setting s(Keelstore::DBKeyStrKey, Keelstore::DBKeyStrDefault);
  return s;
}

constexpr const char* kNumberFormat = "Input string was not in a correct format.";
constexpr const char* kGuidFormat = "Guid should contain 32 digits with 4 dashes.";

const char* const kPrefixes[] = {Keelstore::PrefixV1, Keelstore::PrefixV2, Keelstore::PrefixV3,
                                 Keelstore::PrefixV4};

std::string ComponentKey(size_t i, const std::string& field) {
  return kPrefixes[i] + field;
}

template <size_t N>
std::array<float, N> Components(const engine::Vector4& v) {
  const float all[] = {v.x, v.y, v.z, v.w};
  std::array<float, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = all[i];
  return out;
}

template <size_t N>
void WriteComponents(const std::string& field, const std::array<float, N>& c) {
  for (size_t i = 0; i < N; ++i) PlayerPrefs::SetFloat(ComponentKey(i, field), c[i]);
  PlayerPrefs::Save();
}

template <size_t N>
std::optional<std::array<float, N>> ReadComponents(const std::string& field) {
  std::array<float, N> c{};
  for (size_t i = 0; i < N; ++i) {
    if (!PlayerPrefs::HasKey(ComponentKey(i, field))) return std::nullopt;
    c[i] = PlayerPrefs::GetFloat(ComponentKey(i, field));
  }
  return c;
}

engine::Vector2 V2(const std::array<float, 2>& c) {
  return {c[0], c[1]};
}
engine::Vector3 V3(const std::array<float, 3>& c) {
  return {c[0], c[1], c[2]};
}
engine::Vector4 V4(const std::array<float, 4>& c) {
  return {c[0], c[1], c[2], c[3]};
}

}  // namespace

std::string Keelstore::DBKeyStr() {
  return KeySetting().Get();
}

Keelstore::Keelstore() {
  auto made = RijndaelCrypt::FromText(DBKeyStr());
  if (made)
    crypt = std::move(*made.value);
  else
    cryptError = made.error;
}

void Keelstore::Start() {
  engine::DontDestroyOnLoad(gameObject());
}

Outcome<> Keelstore::ChangeDBKey(const Bytes& newKey) {
  if (newKey.size() < 32) return Outcome<>::Fail("Database key must be at least 32 bytes");
  auto made = RijndaelCrypt::FromBytes(newKey);
  if (!made) return Outcome<>::Fail(made.error);
  crypt = std::move(*made.value);
  cryptError.clear();
  return Outcome<>::Ok();
}

// Plain writes.

void Keelstore::Write(const std::string& field, const std::string& value) {
  PlayerPrefs::SetString(field, value);
  PlayerPrefs::Save();
}
void Keelstore::Write(const std::string& field, int value) {
  PlayerPrefs::SetInt(field, value);
  PlayerPrefs::Save();
}
void Keelstore::Write(const std::string& field, bool value) {
  Write(field, value ? 1 : 0);
}
void Keelstore::Write(const std::string& field, float value) {
  PlayerPrefs::SetFloat(field, value);
  PlayerPrefs::Save();
}
void Keelstore::Write(const std::string& field, engine::Vector2 v) {
  WriteComponents<2>(field, Components<2>({v.x, v.y, 0, 0}));
}
void Keelstore::Write(const std::string& field, engine::Vector3 v) {
  WriteComponents<3>(field, Components<3>({v.x, v.y, v.z, 0}));
}
void Keelstore::Write(const std::string& field, engine::Vector4 v) {
  WriteComponents<4>(field, Components<4>(v));
}
void Keelstore::Write(const std::string& field, const Bytes& value) {
  Write(field, crypto::Base64Encode(value));
}
void Keelstore::Write(const std::string& field, const engine::Guid& value) {
  Write(field, value.ToString());
}
void Keelstore::Write(const std::string& field, const Texture2D& value) {
  auto png = engine::EncodePng(*value.image());
  if (!png) return;
  PlayerPrefs::SetInt(PrefixT2DHeight + field, value.height());
  PlayerPrefs::SetInt(PrefixT2DWidth + field, value.width());
  PlayerPrefs::SetString(field, crypto::Base64Encode(crypto::ToBytes(*png)));
  PlayerPrefs::Save();
}

// Encrypted writes: every text is encrypted before anything is stored.

Outcome<> Keelstore::WriteEncTexts(const std::string* fields, const std::string* texts, size_t n) {
  if (!crypt) return Outcome<>::Fail(cryptError);
  std::array<std::string, 4> encrypted;
  for (size_t i = 0; i < n; ++i) {
    Outcome<std::string> e = crypt->EncryptToString(texts[i]);
    if (!e) return Outcome<>::Fail(e.error);
    encrypted[i] = *e;
  }
  for (size_t i = 0; i < n; ++i) PlayerPrefs::SetString(fields[i], encrypted[i]);
  PlayerPrefs::Save();
  return Outcome<>::Ok();
}

Outcome<> Keelstore::WriteEnc(const std::string& field, const std::string& value) {
  return WriteEncTexts(&field, &value, 1);
}
Outcome<> Keelstore::WriteEnc(const std::string& field, int value) {
  return WriteEnc(field, NumberText(value));
}
Outcome<> Keelstore::WriteEnc(const std::string& field, bool value) {
  return WriteEnc(field, std::string(value ? "1" : "0"));
}
Outcome<> Keelstore::WriteEnc(const std::string& field, float value) {
  return WriteEnc(field, NumberText(value));
}
Outcome<> Keelstore::WriteEnc(const std::string& field, engine::Vector4 v) {
  const std::array<std::string, 4> keys = {ComponentKey(0, field), ComponentKey(1, field),
                                           ComponentKey(2, field), ComponentKey(3, field)};
  const std::array<std::string, 4> texts = {NumberText(v.x), NumberText(v.y), NumberText(v.z),
                                            NumberText(v.w)};
  return WriteEncTexts(keys.data(), texts.data(), 4);
}
Outcome<> Keelstore::WriteEnc(const std::string& field, engine::Vector3 v) {
  const std::array<std::string, 3> keys = {ComponentKey(0, field), ComponentKey(1, field),
                                           ComponentKey(2, field)};
  const std::array<std::string, 3> texts = {NumberText(v.x), NumberText(v.y), NumberText(v.z)};
  return WriteEncTexts(keys.data(), texts.data(), 3);
}
Outcome<> Keelstore::WriteEnc(const std::string& field, engine::Vector2 v) {
  const std::array<std::string, 2> keys = {ComponentKey(0, field), ComponentKey(1, field)};
  const std::array<std::string, 2> texts = {NumberText(v.x), NumberText(v.y)};
  return WriteEncTexts(keys.data(), texts.data(), 2);
}
Outcome<> Keelstore::WriteEnc(const std::string& field, const Bytes& value) {
  return WriteEnc(field, crypto::Base64Encode(value));
}
Outcome<> Keelstore::WriteEnc(const std::string& field, const engine::Guid& value) {
  return WriteEnc(field, value.ToString());
}

// Plain reads.

std::string Keelstore::ReadString(const std::string& field) {
  return PlayerPrefs::GetString(field);
}
int Keelstore::ReadInt(const std::string& field, int defaultValue) {
  return PlayerPrefs::HasKey(field) ? PlayerPrefs::GetInt(field, defaultValue) : defaultValue;
}
float Keelstore::ReadFloat(const std::string& field, float defaultValue) {
  return PlayerPrefs::HasKey(field) ? PlayerPrefs::GetFloat(field, defaultValue) : defaultValue;
}
bool Keelstore::ReadBool(const std::string& field, bool defaultValue) {
  return PlayerPrefs::HasKey(field) ? PlayerPrefs::GetInt(field) == 1 : defaultValue;
}
engine::Vector2 Keelstore::ReadVector2(const std::string& field) {
  auto c = ReadComponents<2>(field);
  return c ? V2(*c) : engine::Vector2::zero();
}
engine::Vector3 Keelstore::ReadVector3(const std::string& field) {
  auto c = ReadComponents<3>(field);
  return c ? V3(*c) : engine::Vector3::zero();
}
engine::Vector4 Keelstore::ReadVector4(const std::string& field) {
  auto c = ReadComponents<4>(field);
  return c ? V4(*c) : engine::Vector4::zero();
}
std::optional<Keelstore::Bytes> Keelstore::ReadBytes(const std::string& field) {
  if (!PlayerPrefs::HasKey(field)) return std::nullopt;
  return crypto::Base64Decode(PlayerPrefs::GetString(field));
}
std::optional<engine::Guid> Keelstore::ReadGuid(const std::string& field) {
  if (!PlayerPrefs::HasKey(field)) return std::nullopt;
  return engine::Guid::Parse(PlayerPrefs::GetString(field));
}
std::unique_ptr<Texture2D> Keelstore::ReadTexture2D(const std::string& field) {
  if (!PlayerPrefs::HasKey(field)) return nullptr;
  auto texture = std::make_unique<Texture2D>(PlayerPrefs::GetInt(PrefixT2DWidth + field),
                                             PlayerPrefs::GetInt(PrefixT2DHeight + field),
                                             TextureFormat::RGBA32, false);
  if (auto png = crypto::Base64Decode(PlayerPrefs::GetString(field)))
    texture->LoadImage(crypto::ToText(*png));
  return texture;
}

// Encrypted reads.

Outcome<std::string> Keelstore::ReadEncString(const std::string& field) {
  if (!PlayerPrefs::HasKey(field)) return Outcome<std::string>::Ok("");
  if (!crypt) return Outcome<std::string>::Fail(cryptError);
  return crypt->DecryptToString(PlayerPrefs::GetString(field));
}

namespace {
template <class T>
Outcome<T> Number(const Outcome<std::string>& text, std::optional<T> (*parse)(std::string_view)) {
  if (!text) return Outcome<T>::Fail(text.error);
  auto v = parse(*text);
  return v ? Outcome<T>::Ok(*v) : Outcome<T>::Fail(kNumberFormat);
}
}  // namespace

Outcome<int> Keelstore::ReadEncInt(const std::string& field, int defaultValue) {
  if (!PlayerPrefs::HasKey(field)) return Outcome<int>::Ok(defaultValue);
  return Number<int>(ReadEncString(field), keelstore_detail::ParseInt);
}
Outcome<float> Keelstore::ReadEncFloat(const std::string& field, float defaultValue) {
  if (!PlayerPrefs::HasKey(field)) return Outcome<float>::Ok(defaultValue);
  return Number<float>(ReadEncString(field), keelstore_detail::ParseFloat);
}
Outcome<bool> Keelstore::ReadEncBool(const std::string& field, bool defaultValue) {
  if (!PlayerPrefs::HasKey(field)) return Outcome<bool>::Ok(defaultValue);
  Outcome<int> n = Number<int>(ReadEncString(field), keelstore_detail::ParseInt);
  return n ? Outcome<bool>::Ok(*n == 1) : Outcome<bool>::Fail(n.error);
}

template <size_t N>
Outcome<std::array<float, N>> Keelstore::ReadEncComponents(const std::string& field) {
  std::array<float, N> c{};
  for (size_t i = 0; i < N; ++i)
    if (!PlayerPrefs::HasKey(ComponentKey(i, field))) return Outcome<std::array<float, N>>::Ok(c);
  for (size_t i = 0; i < N; ++i) {
    Outcome<float> v =
        Number<float>(ReadEncString(ComponentKey(i, field)), keelstore_detail::ParseFloat);
    if (!v) return Outcome<std::array<float, N>>::Fail(v.error);
    c[i] = *v;
  }
  return Outcome<std::array<float, N>>::Ok(c);
}

Outcome<engine::Vector2> Keelstore::ReadEncVector2(const std::string& field) {
  auto c = ReadEncComponents<2>(field);
  return c ? Outcome<engine::Vector2>::Ok(V2(*c)) : Outcome<engine::Vector2>::Fail(c.error);
}
Outcome<engine::Vector3> Keelstore::ReadEncVector3(const std::string& field) {
  auto c = ReadEncComponents<3>(field);
  return c ? Outcome<engine::Vector3>::Ok(V3(*c)) : Outcome<engine::Vector3>::Fail(c.error);
}
Outcome<engine::Vector4> Keelstore::ReadEncVector4(const std::string& field) {
  auto c = ReadEncComponents<4>(field);
  return c ? Outcome<engine::Vector4>::Ok(V4(*c)) : Outcome<engine::Vector4>::Fail(c.error);
}

Outcome<std::optional<Keelstore::Bytes>> Keelstore::ReadEncBytes(const std::string& field) {
  using R = Outcome<std::optional<Bytes>>;
  if (!PlayerPrefs::HasKey(field)) return R::Ok(std::nullopt);
  Outcome<std::string> text = ReadEncString(field);
  if (!text) return R::Fail(text.error);
  auto bytes = crypto::Base64Decode(*text);
  return bytes ? R::Ok(std::move(bytes)) : R::Fail(crypt_errors::kBase64);
}

Outcome<std::optional<engine::Guid>> Keelstore::ReadEncGuid(const std::string& field) {
  using R = Outcome<std::optional<engine::Guid>>;
  if (!PlayerPrefs::HasKey(field)) return R::Ok(std::nullopt);
  Outcome<std::string> text = ReadEncString(field);
  if (!text) return R::Fail(text.error);
  auto guid = engine::Guid::Parse(*text);
  return guid ? R::Ok(guid) : R::Fail(kGuidFormat);
}
