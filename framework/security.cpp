/*
 * Encrypts text to Base64 and back under a password. Both directions derive key and vector again
 * through GenerateKeyFromPassword, so nothing but the ciphertext travels, and decryption works
 * only with the password and salt setting used before. The one-argument forms add the password
 * from the settings. Failures come back as an Outcome.
 */
#include "framework/security.h"

#include "framework/rijndael_crypt.h"
#include "platform/crypto.h"
#include "platform/settings.h"

namespace Tarnwick::Basic {
namespace {
namespace crypto = platform::crypto;

// Part of the data format: another count derives another key, and texts encrypted earlier no
// longer decrypt.
constexpr int kIterations = 1000;

const platform::Setting& PasswordSetting() {
  static const platform::Setting s(Security::PasswordKey, Security::PasswordDefault);
  return s;
}
const platform::Setting& SaltSetting() {
  static const platform::Setting s(Security::SaltKey, Security::SaltDefault);
  return s;
}
}  // namespace

std::string Security::Password() {
  return PasswordSetting().Get();
}

// Sizes are in bits. With 256 and 128 the stream is 32 + 16 = 48 bytes: bytes 0 to 31 become the
// key, 32 to 47 the vector. On failure key and iv stay as they were.
Outcome<> Security::GenerateKeyFromPassword(std::string_view password, int keySize, Bytes& key,
                                            int blockSize, Bytes& iv) {
  const Bytes salt = crypto::ToBytes(SaltSetting().Get());
  // Counts bytes, not characters, so a short salt of multi-byte characters can pass.
  if (salt.size() < 8) return Outcome<>::Fail("Salt is not at least eight bytes.");
  const size_t keyBytes = static_cast<size_t>(keySize / 8);
  const size_t ivBytes = static_cast<size_t>(blockSize / 8);
  Bytes stream =
      crypto::Pbkdf2HmacSha1(crypto::ToBytes(password), salt, kIterations, keyBytes + ivBytes);
  key.assign(stream.begin(), stream.begin() + static_cast<ptrdiff_t>(keyBytes));
  iv.assign(stream.begin() + static_cast<ptrdiff_t>(keyBytes), stream.end());
  return Outcome<>::Ok();
}

Outcome<std::string> Security::EncryptString(std::string_view sourceString,
                                             std::string_view password) {
  Bytes key, iv;
  if (Outcome<> k = GenerateKeyFromPassword(password, 256, key, 128, iv); !k)
    return Outcome<std::string>::Fail(k.error);
  auto enc = crypto::Aes256CbcEncrypt(key, iv, crypto::ToBytes(sourceString));
  if (!enc) return Outcome<std::string>::Fail("AES encryption failed");
  return Outcome<std::string>::Ok(crypto::Base64Encode(*enc));
}

Outcome<std::string> Security::DecryptString(std::string_view sourceString,
                                             std::string_view password) {
  // Decoded first, so malformed text fails before the costly derivation.
  auto cipher = crypto::Base64Decode(sourceString);
  if (!cipher) return Outcome<std::string>::Fail(crypt_errors::kBase64);
  Bytes key, iv;
  if (Outcome<> k = GenerateKeyFromPassword(password, 256, key, 128, iv); !k)
    return Outcome<std::string>::Fail(k.error);
  auto plain = crypto::Aes256CbcDecrypt(key, iv, *cipher);
  if (!plain) return Outcome<std::string>::Fail(crypt_errors::kPadding);
  return Outcome<std::string>::Ok(crypto::ToText(*plain));
}

Outcome<std::string> Security::EncryptString(std::string_view sourceString) {
  return EncryptString(sourceString, Password());
}

Outcome<std::string> Security::DecryptString(std::string_view sourceString) {
  return DecryptString(sourceString, Password());
}

}  // namespace Tarnwick::Basic
