#pragma once
// Password-based text encryption: AES-256-CBC with PKCS#7 padding under a
// key and vector derived from the password by PBKDF2 over HMAC-SHA1 (1000
// iterations) with a fixed salt. Texts travel as UTF-8, ciphertexts as
// Base64. The default password and the salt are the settings
// "framework.security_password" and "framework.security_salt"; neither is
// ever logged. A salt under 8 bytes is refused.
//
//   Outcome<std::string> enc = Tarnwick::Basic::Security::EncryptString("text");
//   Outcome<std::string> dec = Tarnwick::Basic::Security::DecryptString(*enc);

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"

namespace Tarnwick::Basic {

class Security {
 public:
  using Bytes = std::vector<uint8_t>;

  static constexpr const char* PasswordKey = "framework.security_password";
  static constexpr const char* PasswordDefault = "Pel0rinTextKey16";
  static constexpr const char* SaltKey = "framework.security_salt";
  static constexpr const char* SaltDefault = "salt1ぺろりん専用の塩";

  static std::string Password();

  // The first keySize / 8 bytes of the derived stream as the key, the next
  // blockSize / 8 as the vector.
  static Outcome<> GenerateKeyFromPassword(std::string_view password, int keySize, Bytes& key,
                                           int blockSize, Bytes& iv);

  static Outcome<std::string> EncryptString(std::string_view sourceString,
                                            std::string_view password);
  // A wrong password or damaged text fails with the padding error; a text
  // that is not Base64 with the format error.
  static Outcome<std::string> DecryptString(std::string_view sourceString,
                                            std::string_view password);
  static Outcome<std::string> EncryptString(std::string_view sourceString);
  static Outcome<std::string> DecryptString(std::string_view sourceString);
};

}  // namespace Tarnwick::Basic
