#pragma once
// Cryptography and text encodings on OpenSSL: AES-256-CBC with PKCS#7
// padding, PBKDF2 with HMAC-SHA1, SHA-256, Base64, and UTF-8 to UTF-16LE
// and back. Failures give nothing; nothing is thrown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text);
std::string ToText(const Bytes& bytes);
std::string ToHex(const Bytes& bytes);

// A 32-byte key and a 16-byte vector; nothing for other sizes. The
// ciphertext is whole 16-byte blocks (a full block of padding when the
// plaintext fills its last block).
std::optional<Bytes> Aes256CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
// Nothing for a wrong key, damaged data or bad padding.
std::optional<Bytes> Aes256CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

// PBKDF2 (RFC 2898) over HMAC-SHA1: `length` bytes of the derived stream.
Bytes Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations, size_t length);

Bytes Sha256(const Bytes& data);

std::string Base64Encode(const Bytes& data);
// Standard alphabet with "=" padding; blanks are skipped. Nothing when the
// text is not Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

// UTF-16 little-endian, two bytes per unit; invalid UTF-8 becomes U+FFFD
// as engine/core/utf8.h decodes it.
Bytes Utf8ToUtf16Le(std::string_view text);
// Unpaired surrogates and an odd last byte become U+FFFD.
std::string Utf16LeToUtf8(const Bytes& bytes);

}  // namespace platform::crypto
