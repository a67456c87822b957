/*
 * Encrypts and decrypts texts with AES-256-CBC, with both the key and the vector cut from one
 * password. The factories check the password and hand it to SetPassword, which fills both fields
 * together. The text forms convert to or from UTF-16LE and Base64 around the byte forms, which do
 * the cipher work. Failures travel up as outcomes with their error text unchanged.
 */
#include "framework/rijndael_crypt.h"

#include "framework/debug.h"
#include "platform/crypto.h"

namespace {
namespace crypto = platform::crypto;

constexpr const char* kNoPassword = "Password is null or is less than 16 bytes";

// UTF-16 code units of a UTF-8 text.
size_t Utf16Length(std::string_view text) {
  return crypto::Utf8ToUtf16Le(text).size() / 2;
}
}  // namespace

Outcome<RijndaelCrypt> RijndaelCrypt::FromText(std::string_view password) {
  // Sixteen units are 32 bytes, exactly what SetPassword requires, so a text that passes here also
  // passes there.
  if (Utf16Length(password) < 16)
    return Outcome<RijndaelCrypt>::Fail("Password must be at least 16 char long");
  return FromBytes(crypto::Utf8ToUtf16Le(password));
}

Outcome<RijndaelCrypt> RijndaelCrypt::FromBytes(const Bytes& password) {
  // Only the first of two limits: 16 to 31 bytes get past this line but fail in SetPassword, with
  // its message and a log entry.
  if (password.size() < 16)
    return Outcome<RijndaelCrypt>::Fail("Password must be at least 16 bytes long");
  RijndaelCrypt c;
  if (Outcome<> set = c.SetPassword(password); !set) return Outcome<RijndaelCrypt>::Fail(set.error);
  return Outcome<RijndaelCrypt>::Ok(std::move(c));
}

Outcome<> RijndaelCrypt::SetPassword(const Bytes& password) {
  // Checked before either field is written, so a refused password leaves the earlier key in force.
  if (password.size() < 32) {
    constexpr const char* kShort = "Password must be at least 32 byte in length";
    Debug::LogError(kShort);
    return Outcome<>::Fail(kShort);
  }
  // Bytes after the 32nd are ignored. A 20-character text gives 40 bytes, and its last four
  // characters have no effect.
  m_Password.assign(password.begin(), password.begin() + 32);
  // Derived from the password on both sides, so the ciphertext does not have to carry it.
  m_IV.assign(password.begin(), password.begin() + 16);
  return Outcome<>::Ok();
}

Outcome<std::string> RijndaelCrypt::EncryptToString(std::string_view text) const {
  if (text.empty()) return Outcome<std::string>::Fail("Plaintext is null");
  // "secret" becomes 12 bytes, is padded to one 16-byte block and comes out as 24 Base64
  // characters.
  return EncryptToString(crypto::Utf8ToUtf16Le(text));
}

Outcome<std::string> RijndaelCrypt::EncryptToString(const Bytes& bytes) const {
  Outcome<Bytes> enc = EncryptToBytes(bytes);
  if (!enc) return Outcome<std::string>::Fail(enc.error);
  return Outcome<std::string>::Ok(crypto::Base64Encode(*enc));
}

Outcome<RijndaelCrypt::Bytes> RijndaelCrypt::EncryptToBytes(const Bytes& bytes) const {
  // The vector is filled only together with the key, so an empty one means that no password was
  // ever accepted.
  if (m_IV.empty()) return Outcome<Bytes>::Fail(kNoPassword);
  auto enc = crypto::Aes256CbcEncrypt(m_Password, m_IV, bytes);
  if (!enc) return Outcome<Bytes>::Fail("AES encryption failed");
  return Outcome<Bytes>::Ok(std::move(*enc));
}

Outcome<std::string> RijndaelCrypt::DecryptToString(std::string_view text) const {
  if (text.empty()) return Outcome<std::string>::Fail("Encrypted data is null");
  auto bytes = crypto::Base64Decode(text);
  // Text that is not Base64 is reported apart from the padding error, before any decryption is
  // tried.
  if (!bytes) return Outcome<std::string>::Fail(crypt_errors::kBase64);
  return DecryptToString(*bytes);
}

Outcome<std::string> RijndaelCrypt::DecryptToString(const Bytes& bytes) const {
  Outcome<Bytes> dec = DecryptToBytes(bytes);
  if (!dec) return Outcome<std::string>::Fail(dec.error);
  return Outcome<std::string>::Ok(crypto::Utf16LeToUtf8(*dec));
}

Outcome<RijndaelCrypt::Bytes> RijndaelCrypt::DecryptToBytes(const Bytes& bytes) const {
  if (m_IV.empty()) return Outcome<Bytes>::Fail(kNoPassword);
  auto dec = crypto::Aes256CbcDecrypt(m_Password, m_IV, bytes);
  // Any failure of the decryption gets this one text, whatever its cause.
  if (!dec) return Outcome<Bytes>::Fail(crypt_errors::kPadding);
  return Outcome<Bytes>::Ok(std::move(*dec));
}
