/*
 * Converts between bytes, text, hex, Base64 and UTF-16LE, and wraps OpenSSL for AES, PBKDF2 and
 * SHA-256. The functions share no changing state: each reads its input and returns a new value.
 * Both AES directions run through one helper that differs only by a flag, and both AES and Base64
 * decoding answer unusable input with an empty optional.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "engine/core/utf8.h"

namespace platform::crypto {

Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}
std::string ToText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Writes two lowercase digits a byte, high half first: 0xAF becomes "af" and 0x05 becomes "05".
std::string ToHex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

namespace {
std::optional<Bytes> Aes(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& in) {
  // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the vectors hold, so
  // the sizes must be checked first.
  if (key.size() != 32 || iv.size() != 16) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Leaves room for one more block, since padding adds 1 to 16 bytes. A plaintext of 16 bytes
  // gives n = 16 and tail = 16, 32 in all; the resize below cuts off what was not used.
  Bytes out(in.size() + 16);
  int n = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
    return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}
}  // namespace

std::optional<Bytes> Aes256CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
  return Aes(true, key, iv, plain);
}
std::optional<Bytes> Aes256CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
  return Aes(false, key, iv, cipher);
}

Bytes Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations, size_t length) {
  Bytes out(length);
  PKCS5_PBKDF2_HMAC_SHA1(
      reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
      salt.data(), static_cast<int>(salt.size()), iterations, static_cast<int>(length), out.data());
  return out;
}

Bytes Sha256(const Bytes& data) {
  Bytes out(32);
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &n, EVP_sha256(), nullptr);
  return out;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// "=" also gives -1, so the decoder accepts it only in the places it has already counted as
// padding.
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Base64Encode(const Bytes& data) {
  std::string out;
  for (size_t i = 0; i < data.size(); i += 3) {
    // Packs up to three bytes into 24 bits and cuts them into four sextets. The single byte "M"
    // (0x4D) gives 19 and 16, so "TQ", and two "=" fill the group.
    uint32_t v = static_cast<uint32_t>(data[i]) << 16;
    if (i + 1 < data.size()) v |= static_cast<uint32_t>(data[i + 1]) << 8;
    if (i + 2 < data.size()) v |= data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < data.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < data.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string chars;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') chars += c;
  if (chars.size() % 4 != 0) return std::nullopt;
  Bytes out;
  for (size_t i = 0; i < chars.size(); i += 4) {
    bool last = i + 4 == chars.size();
    // A "=" in third place counts only when the fourth is one too; in "TQ=A" pad stays 0 and the
    // lookup rejects the group.
    int pad = (chars[i + 3] == '=') + (chars[i + 2] == '=' && chars[i + 3] == '=');
    if (pad && !last) return std::nullopt;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      // Padding enters as zero bits to keep the shifts aligned: "TQ==" gives 0x4D0000, of which
      // only the first byte is written.
      int s = k >= 4 - pad ? 0 : Sextet(chars[i + k]);
      if (s < 0) return std::nullopt;
      v = (v << 6) | static_cast<uint32_t>(s);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

Bytes Utf8ToUtf16Le(std::string_view text) {
  Bytes out;
  for (char16_t u : engine::utf8::ToUtf16(text)) {
    // Low byte first: U+20AC becomes AC 20, and a character beyond U+FFFF takes two units, so four
    // bytes.
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
  }
  return out;
}

std::string Utf16LeToUtf8(const Bytes& bytes) {
  // The division drops an odd last byte, which the end of the function replaces: 41 00 42 gives
  // "A" and one U+FFFD.
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t k = 0; k < units.size(); ++k)
    units[k] = static_cast<char16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
  std::string out = engine::utf8::FromUtf16(units);
  if (bytes.size() % 2) engine::utf8::Append(out, engine::utf8::kReplacement);
  return out;
}

}  // namespace platform::crypto
