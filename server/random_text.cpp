/*
 * Draws bytes from OpenSSL's random generator and spells them as hex or decimal digits, and hashes
 * text to hex; a failed draw throws, so no caller gets text made of unfilled bytes.
 */
#include "server/random_text.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace server {

namespace {
std::vector<unsigned char> RandomBytes(int n) {
  std::vector<unsigned char> out(static_cast<size_t>(n));
  if (RAND_bytes(out.data(), n) != 1) throw std::runtime_error("no random source");
  return out;
}

std::string Hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    // High half first: byte 175 gives "af", so n bytes make 2n characters.
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}
}  // namespace

std::string RandomHex(int bytes) {
  const auto b = RandomBytes(bytes);
  return Hex(b.data(), b.size());
}

std::string RandomDigits(int count) {
  // Bytes 250 to 255 are dropped, since keeping them would favour the digits 0 to 5; a batch left
  // short is followed by another.
  std::string out;
  while (int(out.size()) < count)
    for (unsigned char c : RandomBytes(count))
      if (c < 250 && int(out.size()) < count) out += char('0' + c % 10);  // no bias
  return out;
}

std::string Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha256(), nullptr);
  return Hex(digest, n);
}

}  // namespace server
