#pragma once
// The AES text cipher of the encrypted preference store: AES-256-CBC with
// PKCS#7 padding under a 32-byte key, the vector being the key's first 16
// bytes. Texts travel as UTF-16 little-endian bytes, ciphertexts as Base64.
// Every failure is an outcome carrying the error text.
//
//   auto crypt = RijndaelCrypt::FromText(password);   // at least 16 characters
//   Outcome<std::string> enc = crypt->EncryptToString("secret");

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"

class RijndaelCrypt {
 public:
  using Bytes = std::vector<uint8_t>;

  // A cipher without a password: every encryption and decryption fails.
  RijndaelCrypt() = default;

  // A text of 16 characters or more, as its UTF-16LE bytes.
  static Outcome<RijndaelCrypt> FromText(std::string_view password);
  // At least 16 bytes to be taken, and 32 to be a key.
  static Outcome<RijndaelCrypt> FromBytes(const Bytes& password);

  // Fewer than 32 bytes: fails (and logs the error).
  Outcome<> SetPassword(const Bytes& password);
  const Bytes& Password() const { return m_Password; }

  // An empty text fails with "Plaintext is null".
  Outcome<std::string> EncryptToString(std::string_view text) const;
  Outcome<std::string> EncryptToString(const Bytes& bytes) const;
  Outcome<Bytes> EncryptToBytes(const Bytes& bytes) const;
  // An empty text fails with "Encrypted data is null"; a wrong key or
  // damaged data with the padding error.
  Outcome<std::string> DecryptToString(std::string_view text) const;
  Outcome<std::string> DecryptToString(const Bytes& bytes) const;
  Outcome<Bytes> DecryptToBytes(const Bytes& bytes) const;

 private:
  Bytes m_Password;
  Bytes m_IV;
};

namespace crypt_errors {
inline constexpr const char* kPadding = "Padding is invalid and cannot be removed.";
inline constexpr const char* kBase64 =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than "
    "two padding characters, or an illegal character among the padding characters.";
}  // namespace crypt_errors
